<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Tilgængelighed</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Tilføj sætning</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Få opmærksomhed</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Undskyld!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Udveksling af tavler (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Oplæst tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Vælg symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Ryd sætningen</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Vigtigt</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ting</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Placering</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Socialt</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Slet sidste ord</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis for altid</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>støt os nu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Rediger knap</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redigeringstilstand</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Indtast pinkode</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Afslut redigeringstilstand</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilen er eksporteret</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksportér profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Fra galleriet</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Vis stort</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Forside</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skjul knap</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skjulte knapper beholder deres plads, så intet flytter sig.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilen er importeret</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importen mislykkedes</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importér profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Skriv din besked…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Denne enhed har ingen stemme til dette sprog. Du kan installere en i systemindstillingerne.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Søg efter sprog</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menuerne vises på engelsk; kortene er oversat.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksportér tavle (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tavlen er eksporteret</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importér tavle (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tavlen er importeret som ny profil</translation>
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
        <translation>1. Tryk på symboler – de bliver læst op og samlet øverst.
2. Tryk på sætningslinjen for at læse hele sætningen op.
3. Redigeringstilstand (hængelåsikonet, pinkode 7096): skift knapper, tilføj fotos, administrer profiler.
4. Alt virker offline – synkronisering med skyen er valgfri.

Kalvo AAC er gratis for altid.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Lad os snakke!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Velkommen til Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Regn ud: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>For voksne</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ingen sætninger endnu. Tilføj sætninger, du bruger tit – ét tryk læser dem op.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mine sætninger</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Beskytter redigeringstilstanden mod utilsigtede ændringer</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilnavn</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Fjern symbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Søg efter symboler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Holdetid ved tryk</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Lydsignaler</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (lær ikke af mine ord)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonehøjde</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Scanningshastighed</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scanning med kontakter</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rækkerne fremhæves én ad gangen. Mellemrum = næste, Enter = vælg. Eksterne kontakter virker som disse taster.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Vis etiketter under symboler</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Læs hvert ord op med det samme</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Taletempo</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Stemme</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Delingskode</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Vis igen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Læs sætningen op</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synkronisering fuldført</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synkroniseringen mislykkedes</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Hent sikkerhedskopier</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Upload denne profil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Logget ind som {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Log ud</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Opret konto</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Skysynkronisering (valgfri)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Hvad vil du tilføje?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Forkert pinkode</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Slet profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Vil du slette profilen »{name}« med dens tavle og sætninger? Der gemmes en sikkerhedskopi af den.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Som ny profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Filen indeholder »{name}«, som allerede findes her. Vil du importere den som en ny profil eller erstatte den eksisterende med den? Den eksisterende gemmes først som sikkerhedskopi.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Denne profil findes allerede her</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Den sidste profil kan ikke slettes.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profilen er slettet</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Omdøb profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Vil du erstatte »{name}« med sikkerhedskopien fra {time}? Den nuværende tilstand gemmes først som sikkerhedskopi, så det kan fortrydes.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Sikkerhedskopien er gendannet</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Gendannelsen mislykkedes</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Knapper: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Sikkerhedskopier</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Ingen sikkerhedskopier endnu. Der laves en ny kort efter hver ændring.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Slet knappen »{name}«? Fortryd bringer den tilbage.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Slet også siden »{name}« og alt på den</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Ændringen kunne ikke gemmes. Tavlen er som før.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Der er ingen ledig plads på denne side. Intet blev indsat.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Flyt til side…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Skift pinkode</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Nuværende pinkode</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Ny pinkode</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Ny pinkode igen</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Den nye pinkode har 4 til 8 cifre.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>De to nye pinkoder er ikke ens.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Pinkoden er ændret.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>For mange forkerte pinkoder. Prøv igen om {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Redigeringstilstand slutter om {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Bliv i redigeringstilstand</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Gitterstørrelse</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rækker</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Åbner siden</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Ny side</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Sidens navn</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Lyt</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>En mappe kan ikke åbne den side, den ligger på.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Den side findes ikke længere.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Når denne knap ikke længere åbner siden »{name}«, fører intet andet derhen.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Talerens køn</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Ikke angivet</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Kvindelig</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Mandlig</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importér »{name}« som ny profil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Udskriv tavlen</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Alle sider</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Vist side</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Felter som på skærmen</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Hver side på ét ark</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ark {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tavlen gemt som PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tavlen kunne ikke udskrives</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Brugsrapport</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dage</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dage</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Alt</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mest brugte ord</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Ord pr. dag</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Fra startsiden: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Ord på tavlen, der aldrig er brugt</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Eksportér CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Ryd loggen</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Ryd brugsloggen for denne profil? Det kan ikke fortrydes.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Brugsloggen er ryddet</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Inkognito er slået til: ord bliver ikke gemt.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Ingen ord i denne periode.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Seneste beskeder</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Gem som sætning</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Gemt i dine sætninger</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Rediger sætning</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Scanningsrækkefølge</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Rækker, derefter elementer</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Ét element ad gangen</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pause efter et valg</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Start scanningen ved første tryk på kontakten</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Valg ved at holde markøren stille</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Tydelig markering</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Dette sprog skrives med computerens tastatur og dets inputmetode.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Mellemrum</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Tilbage-tast</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Skift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Cloudserver…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projektadresse</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Offentlig nøgle</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Der er ikke sat nogen cloudserver op.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adressen skal begynde med https:// (http:// kun for denne computer).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serveren svarer ikke.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Det er ikke en cloudserver til Kalvo, eller nøglen er forkert.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Åbn med kode…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>En delingskode har 8 bogstaver og cifre.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ingen sikkerhedskopi har denne kode.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Ny delingskode</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Slet sikkerhedskopien »{name}« fra skyen? Dens delingskode holder op med at virke.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Rækkefølge af bogstavtasterne</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetisk</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Mest brugte først</translation>
    </message>
</context>
</TS>
