<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Adicionar frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Chamar a atenção</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Desculpe!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Troca de quadros (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Texto falado</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Escolher símbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Limpar frase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Coisa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Apagar última palavra</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratuito para sempre</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>apoie agora</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Editar botão</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modo de edição</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Introduza o PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Sair do modo de edição</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Perfil exportado</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Da galeria</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mostrar em grande</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ocultar botão</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Os botões ocultos mantêm o seu lugar, para que nada se mova.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Perfil importado</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Escreva a sua mensagem…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Este dispositivo não tem voz para este idioma. Pode instalar uma nas definições do sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Procurar idioma</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Os menus aparecem em inglês; os cartões estão traduzidos.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Novo perfil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportar quadro (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Quadro exportado</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importar quadro (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Quadro importado como novo perfil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Toque nos símbolos – são ditos em voz alta e juntam-se em cima.
2. Toque na barra da frase para dizer a frase inteira.
3. Modo de edição (ícone do cadeado, PIN 7096): alterar botões, adicionar fotos, gerir perfis.
4. Tudo funciona sem internet – a sincronização na nuvem é opcional.

O Kalvo AAC é gratuito para sempre.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Vamos falar!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Boas-vindas ao Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Resolva: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Para adultos</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ainda não há frases. Adicione as que usa com frequência – basta um toque para as dizer.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>As minhas frases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protege o modo de edição contra alterações acidentais</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Remover símbolo</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Procurar símbolos</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Duração do toque</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Pistas auditivas</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incógnito (não aprender com as minhas palavras)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tom de voz</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Velocidade do varrimento</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Varrimento por manípulos</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>As linhas são destacadas uma após outra. Espaço = seguinte, Enter = selecionar. Os manípulos externos funcionam como estas teclas.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mostrar etiquetas sob os símbolos</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Dizer cada palavra de imediato</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Velocidade da fala</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Código de partilha</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Mostrar de novo</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Dizer a frase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronização concluída</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Falha na sincronização</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Transferir cópias</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Carregar este perfil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Sessão iniciada como {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronização na nuvem (opcional)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>O que quer adicionar?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN incorreto</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Eliminar o perfil «{name}» com o seu quadro e as suas frases? É guardada uma cópia dele.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Como novo perfil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>O ficheiro contém «{name}», que já está aqui. Quer importá-lo como novo perfil ou substituir o existente por este? Antes é guardada uma cópia do existente.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Este perfil já está aqui</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Não é possível eliminar o último perfil.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Perfil eliminado</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Mudar o nome do perfil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Substituir «{name}» pela cópia de {time}? Antes é guardada uma cópia do estado atual, por isso é possível anular.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Cópia restaurada</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Falha no restauro</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Botões: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Cópias</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Ainda não há cópias. É criada uma pouco depois de cada alteração.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Apagar o botão «{name}»? Desfazer traz-o de volta.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Apagar também a página «{name}» e tudo o que tem</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Não foi possível guardar a alteração. O quadro está como estava.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Esta página não tem nenhuma célula livre. Nada foi colado.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Mover para a página…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Alterar PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN atual</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Novo PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Repetir novo PIN</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>O novo PIN tem de 4 a 8 algarismos.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Os dois novos PIN não são iguais.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>O PIN foi alterado.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Demasiados PIN incorretos. Tente novamente dentro de {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>O modo de edição termina dentro de {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Continuar no modo de edição</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Tamanho da grelha</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Abre a página</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nova página</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Nome da página</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Uma pasta não pode abrir a página onde está.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Essa página já não existe.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Quando este botão deixar de abrir a página «{name}», nada mais levará até ela.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Género de quem fala</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Feminino</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Masculino</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importar «{name}» como novo perfil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Imprimir quadro</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Página exibida</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Células como na tela</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Cada página numa folha</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, folha {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Quadro salvo em PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Não foi possível imprimir o quadro</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Relatório de uso</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Palavras mais usadas</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Palavras por dia</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Da página inicial: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Palavras do quadro nunca usadas</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Limpar registro</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Limpar o registro de uso deste perfil? Isso não pode ser desfeito.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Registro de uso limpo</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>O modo anônimo está ativado: as palavras não são registradas.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Nenhuma palavra neste período.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Mensagens recentes</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Guardar como frase</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Guardada nas suas frases</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Editar frase</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ordem da varredura</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Linhas, depois itens</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Um item de cada vez</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pausa após uma seleção</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Iniciar a varredura ao primeiro toque no acionador</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Seleção por permanência</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Desligada</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Destaque de alta visibilidade</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Este idioma é digitado com o teclado do computador e o seu método de entrada.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Apagar</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Maiúsculas</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Servidor na nuvem…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Endereço do projeto</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Chave pública</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nenhum servidor na nuvem está configurado.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>O endereço deve começar com https:// (http:// só para este computador).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>O servidor não responde.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Este não é um servidor na nuvem para o Kalvo, ou a chave está errada.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Abrir por código…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Um código de partilha tem 8 letras e algarismos.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Nenhuma cópia tem este código.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Novo código de partilha</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Eliminar a cópia “{name}” da nuvem? O seu código de partilha deixa de funcionar.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ordem das teclas de letras</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabética</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Mais usadas primeiro</translation>
    </message>
</context>
</TS>
