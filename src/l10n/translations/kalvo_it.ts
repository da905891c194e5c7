<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Aggiungi frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Scheda</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Attira l’attenzione</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Scusi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Scambio tabelle (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Testo pronunciato</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Scegli simbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Cancella frase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Cosa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sociale</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Cancella ultima parola</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis per sempre</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sostienici ora</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Modifica pulsante</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Inserisci il PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Esci dalla modalità modifica</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilo esportato</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Esporta profilo</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Dalla galleria</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mostra in grande</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Nascondi pulsante</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>I pulsanti nascosti mantengono il loro posto, così nulla si sposta.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilo importato</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importa profilo</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Scrivi il tuo messaggio…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Questo dispositivo non ha una voce per questa lingua. Puoi installarne una nelle impostazioni di sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cerca lingua</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>I menu sono in inglese; le schede sono tradotte.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Esporta tabella (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabella esportata</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importa tabella (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabella importata come nuovo profilo</translation>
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
        <translation>1. Tocca i simboli: vengono pronunciati e raccolti in alto.
2. Tocca la barra della frase per pronunciare la frase intera.
3. Modalità modifica (icona del lucchetto, PIN 7096): cambia i pulsanti, aggiungi foto, gestisci i profili.
4. Tutto funziona offline; la sincronizzazione cloud è facoltativa.

Kalvo AAC è gratis per sempre.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Parliamo!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Ti diamo il benvenuto in Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Risolvi: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Per gli adulti</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ancora nessuna frase. Aggiungi quelle che usi spesso: basta un tocco per dirle.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Le mie frasi</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protegge la modalità modifica da cambiamenti involontari</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Rimuovi simbolo</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Cerca simboli</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Durata del tocco</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Segnali sonori</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (non imparare dalle mie parole)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Velocità di scansione</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scansione con sensori</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Le righe si evidenziano una dopo l’altra. Spazio = avanti, Invio = seleziona. I sensori esterni funzionano come questi tasti.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mostra le etichette sotto i simboli</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Pronuncia subito ogni parola</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Velocità della voce</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Codice di condivisione</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Mostra di nuovo</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Pronuncia la frase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronizzazione completata</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sincronizzazione non riuscita</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Scarica le copie</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Carica questo profilo</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Accesso effettuato come {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Crea account</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronizzazione cloud (facoltativa)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Cosa vuoi aggiungere?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN errato</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Eliminare il profilo «{name}» con la sua tabella e le sue frasi? Ne viene conservata una copia.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Come nuovo profilo</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Il file contiene «{name}», che è già presente. Vuoi importarlo come nuovo profilo o sostituire con questo quello esistente? Prima viene salvata una copia di quello esistente.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Questo profilo è già presente</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>L’ultimo profilo non può essere eliminato.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profilo eliminato</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Rinomina profilo</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Sostituire «{name}» con la copia del {time}? Prima viene salvata una copia dello stato attuale, quindi l’operazione si può annullare.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Copia ripristinata</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Pulsanti: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Copie</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Ancora nessuna copia. Se ne crea una poco dopo ogni modifica.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Eliminare il pulsante «{name}»? Annulla lo riporta indietro.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Elimina anche la pagina «{name}» e tutto ciò che contiene</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Impossibile salvare la modifica. La tabella è com'era.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Questa pagina non ha caselle libere. Non è stato incollato nulla.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Sposta nella pagina…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Cambia PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN attuale</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nuovo PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Ripeti il nuovo PIN</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Il nuovo PIN ha da 4 a 8 cifre.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>I due nuovi PIN non coincidono.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Il PIN è stato cambiato.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Troppi PIN errati. Riprova tra {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>La modalità modifica termina tra {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Resta in modalità modifica</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Dimensione della griglia</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Apre la pagina</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Nome della pagina</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Una cartella non può aprire la pagina in cui si trova.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Quella pagina non esiste più.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Quando questo pulsante non aprirà più la pagina «{name}», nient’altro vi porterà.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Genere di chi parla</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Femminile</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Maschile</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importare «{name}» come nuovo profilo?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Stampa tabella</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Tutte le pagine</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Pagina mostrata</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Caselle come sullo schermo</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Ogni pagina su un foglio</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, foglio {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tabella salvata come PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Impossibile stampare la tabella</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Rapporto d’uso</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Parole più usate</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Parole al giorno</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Dalla pagina iniziale: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Parole della tabella mai usate</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Cancella registro</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Cancellare il registro d’uso di questo profilo? L’operazione non si può annullare.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Registro d’uso cancellato</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>La modalità in incognito è attiva: le parole non vengono registrate.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Nessuna parola in questo periodo.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Messaggi recenti</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Salva come frase</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Salvata nelle tue frasi</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Modifica frase</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ordine della scansione</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Righe, poi elementi</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Un elemento alla volta</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pausa dopo una selezione</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Avvia la scansione alla prima pressione del sensore</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Selezione per permanenza</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Evidenziazione ad alta visibilità</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Questa lingua si scrive con la tastiera del computer e il suo metodo di inserimento.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Maiuscole</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Server cloud…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Indirizzo del progetto</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Chiave pubblica</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nessun server cloud configurato.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>L’indirizzo deve iniziare con https:// (http:// solo per questo computer).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Il server non risponde.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Non è un server cloud per Kalvo, oppure la chiave è sbagliata.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Apri con codice…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Un codice di condivisione ha 8 lettere e cifre.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Nessuna copia ha questo codice.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nuovo codice di condivisione</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Eliminare la copia «{name}» dal cloud? Il suo codice di condivisione smetterà di funzionare.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ordine dei tasti delle lettere</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetico</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Prima le più usate</translation>
    </message>
</context>
</TS>
