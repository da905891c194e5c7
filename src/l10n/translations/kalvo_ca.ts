<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibilitat</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Afegeix una frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Targeta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Crida l’atenció</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Perdó!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Intercanvi de taulers (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Text pronunciat</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Tria un símbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Esborra la frase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Cosa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Persones</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posició</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Acció</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Esborra l’última paraula</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentació</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratuït per sempre</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>dona suport ara</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edita el botó</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode d’edició</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Introdueix el PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Surt del mode d’edició</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Perfil exportat</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exporta el perfil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>De la galeria</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mostra en gran</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Inici</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Amaga el botó</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Els botons amagats conserven el seu lloc, així res no es mou.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Perfil importat</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>La importació ha fallat</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importa un perfil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Escriu el teu missatge…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Teclat</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Aquest dispositiu no té cap veu per a aquesta llengua. En pots instal·lar una a la configuració del sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cerca una llengua</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Els menús apareixen en anglès; les targetes estan traduïdes.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Perfil nou</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exporta el tauler (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tauler exportat</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importa un tauler (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tauler importat com a perfil nou</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Toca els símbols: es pronuncien i es recullen a dalt.
2. Toca la barra de la frase per pronunciar la frase sencera.
3. Mode d’edició (icona del cadenat, PIN 7096): canvia botons, afegeix fotos, gestiona perfils.
4. Tot funciona sense connexió; la sincronització al núvol és opcional.

Kalvo AAC és gratuït per sempre.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Parlem!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Et donem la benvinguda a Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Obre la carpeta</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Pàgina següent</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Pàgina anterior</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Resol: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Per als adults</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Encara no hi ha frases. Afegeix les que fas servir sovint: amb un toc es pronuncien.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Les meves frases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protegeix el mode d’edició de canvis accidentals</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nom del perfil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Perfils</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Treu el símbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Cerca símbols</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Temps de pulsació</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Indicacions auditives</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incògnit (no aprendre de les meves paraules)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Llengua</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>To de veu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Velocitat de l’escombrat</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Escombrat amb polsadors</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Les files es ressalten una rere l’altra. Espai = següent, Intro = selecciona. Els polsadors externs funcionen com aquestes tecles.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mostra les etiquetes sota els símbols</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Pronuncia cada paraula de seguida</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Velocitat de la veu</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Veu</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Codi per compartir</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Torna a mostrar</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Pronuncia la frase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronització completada</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Correu electrònic</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>La sincronització ha fallat</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Baixa les còpies</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Puja aquest perfil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Sessió iniciada com a {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Tanca la sessió</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Crea un compte</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronització al núvol (opcional)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Què vols afegir?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN incorrecte</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Suprimeix el perfil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Vols suprimir el perfil «{name}» amb el seu tauler i les seves frases? Se’n conserva una còpia.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Com a perfil nou</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>El fitxer conté «{name}», que ja és aquí. Vols importar-lo com a perfil nou o substituir l’existent per aquest? Abans es desa una còpia de l’existent.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Aquest perfil ja és aquí</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Substitueix</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>No es pot suprimir l’últim perfil.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Perfil suprimit</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Canvia el nom del perfil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaura</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Vols substituir «{name}» per la còpia de {time}? Abans es desa una còpia de l’estat actual, així que es pot desfer.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Còpia restaurada</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>La restauració ha fallat</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Botons: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Còpies</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Encara no hi ha còpies. Se’n fa una poc després de cada canvi.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Vols suprimir el botó «{name}»? Desfer el recupera.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Suprimeix també la pàgina «{name}» i tot el que conté</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>No s'ha pogut desar el canvi. El tauler és com era.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Desfés</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Refés</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Aquesta pàgina no té cap casella lliure. No s'ha enganxat res.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Mou a la pàgina…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Canvia el PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN actual</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN nou</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Repeteix el PIN nou</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>El PIN nou té de 4 a 8 xifres.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Els dos PIN nous no coincideixen.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>S’ha canviat el PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Massa PIN incorrectes. Torna-ho a provar d’aquí a {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>El mode d’edició acaba d’aquí a {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Continua en mode d’edició</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Mida de la graella</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Files</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Columnes</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Obre la pàgina</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Pàgina nova</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Nom de la pàgina</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Escolta</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Una carpeta no pot obrir la pàgina on és.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Aquesta pàgina ja no existeix.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Quan aquest botó deixi d’obrir la pàgina «{name}», res més no hi portarà.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Gènere de qui parla</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Sense definir</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Femení</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Masculí</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Vols importar «{name}» com a perfil nou?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Imprimeix el tauler</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Totes les pàgines</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Pàgina mostrada</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Caselles com a la pantalla</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Cada pàgina en un full</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, full {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tauler desat com a PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>No s’ha pogut imprimir el tauler</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Informe d’ús</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dies</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dies</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tot</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Paraules més utilitzades</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Paraules per dia</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Des de la pàgina d’inici: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Paraules del tauler mai utilitzades</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Exporta CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Esborra el registre</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Vols esborrar el registre d’ús d’aquest perfil? No es pot desfer.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Registre d’ús esborrat</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>El mode d’incògnit és actiu: les paraules no es registren.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>No hi ha paraules en aquest període.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Missatges recents</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Desa com a frase</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>S'ha desat a les teves frases</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Edita la frase</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Mou amunt</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Mou avall</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ordre de l’escombratge</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Files i després elements</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Un element rere l’altre</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pausa després d’una selecció</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Començar l’escombratge amb la primera pulsació del commutador</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Selecció per permanència</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Ressaltat molt visible</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Aquesta llengua s’escriu amb el teclat de l’ordinador i el seu mètode d’entrada.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Espai</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Retrocés</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Majúscules</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Servidor al núvol…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adreça del projecte</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Clau pública</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>No hi ha cap servidor al núvol configurat.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>L’adreça ha de començar per https:// (http:// només per a aquest ordinador).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>El servidor no respon.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>No és un servidor al núvol per al Kalvo, o la clau és incorrecta.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Obre amb un codi…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Un codi per compartir té 8 lletres i xifres.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Cap còpia no té aquest codi.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Codi per compartir nou</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Voleu suprimir la còpia «{name}» del núvol? El seu codi per compartir deixarà de funcionar.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Totes</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ordre de les tecles de lletres</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabètic</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Les més usades primer</translation>
    </message>
</context>
</TS>
