<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Dostopnost</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Dodaj frazo</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartica</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Pritegni pozornost</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Oprostite!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Izmenjava tabel (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Napis</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Izgovorjeno besedilo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Izberi simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Počisti stavek</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Pomembno</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Stvar</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ljudje</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Družabno</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Dejanje</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ustvari</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Izbriši zadnjo besedo</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Za vedno brezplačno</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>podpri zdaj</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Uredi gumb</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Način urejanja</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Vnesi PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Zapri način urejanja</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil je izvožen</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Izvozi profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Iz galerije</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Prikaži veliko</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skrij gumb</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skriti gumbi ohranijo svoje mesto, zato se nič ne premakne.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil je uvožen</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Uvoz ni uspel</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Uvozi profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Napiši sporočilo…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tipkovnica</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ta naprava nima glasu za ta jezik. Namestiš ga lahko v sistemskih nastavitvah.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Išči jezik</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Meniji so v angleščini, kartice so prevedene.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nov profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Izvozi tablo (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabla je izvožena</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Uvozi tablo (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabla je uvožena kot nov profil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Dotikaj se simbolov – izgovorijo se in zberejo na vrhu.
2. Dotakni se vrstice s stavkom, da se izgovori cel stavek.
3. Način urejanja (ikona ključavnice, PIN 7096): spreminjaj gumbe, dodajaj fotografije, upravljaj profile.
4. Vse deluje brez povezave – sinhronizacija z oblakom ni obvezna.

Kalvo AAC bo vedno brezplačen.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Pogovarjajmo se!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Dobrodošli v Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Odpri mapo</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Naslednja stran</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Prejšnja stran</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Izračunaj: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Za odrasle</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Še ni fraz. Dodaj stavke, ki jih pogosto uporabljaš – en dotik jih izgovori.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje fraze</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ščiti način urejanja pred nenamernimi spremembami</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Ime profila</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Odstrani simbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Išči simbole</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Trajanje dotika</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zvočni namigi</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ne uči se iz mojih besed)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Višina glasu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Hitrost skeniranja</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skeniranje s stikali</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Vrstice se osvetlijo ena za drugo. Preslednica = naprej, Enter = izberi. Zunanja stikala delujejo kot ti tipki.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Prikaži napise pod simboli</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Takoj izgovori vsako besedo</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Hitrost govora</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Glas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koda za deljenje</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Znova prikaži</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Izgovori stavek</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinhronizacija končana</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinhronizacija ni uspela</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Prenesi shranjene kopije</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Naloži ta profil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Prijavljeni račun: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Odjava</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Ustvari račun</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinhronizacija z oblakom (neobvezno)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Kaj želiš dodati?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Napačna koda PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Izbriši profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Želiš izbrisati profil „{name}“ skupaj z njegovo tablo in frazami? Njegova kopija ostane shranjena.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Kot nov profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Datoteka vsebuje „{name}“, ki je že tukaj. Ga želiš uvoziti kot nov profil ali z njim zamenjati obstoječega? Obstoječi se najprej shrani kot kopija.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ta profil je že tukaj</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Zamenjaj</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Zadnjega profila ni mogoče izbrisati.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil je izbrisan</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Preimenuj profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Želiš „{name}“ zamenjati s kopijo, narejeno {time}? Trenutno stanje se najprej shrani kot kopija, zato lahko to razveljaviš.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopija je obnovljena</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Obnovitev ni uspela</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Gumbi: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Shranjene kopije</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Shranjenih kopij še ni. Kopija se naredi kmalu po vsaki spremembi.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Želite izbrisati gumb „{name}“? Razveljavitev ga vrne.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Izbriši tudi stran „{name}“ z vsem, kar je na njej</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Spremembe ni bilo mogoče shraniti. Tabla je taka, kot je bila.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Na tej strani ni prostega polja. Nič ni bilo prilepljeno.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Premakni na stran…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Spremeni kodo PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Trenutna koda PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nova koda PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Nova koda PIN še enkrat</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Nova koda PIN ima od 4 do 8 števk.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Novi kodi PIN nista enaki.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Koda PIN je spremenjena.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Preveč napačnih kod PIN. Poskusite znova čez {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Način urejanja se konča čez {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Ostani v načinu urejanja</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Velikost mreže</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Vrstice</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Stolpci</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Odpre stran</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nova stran</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Ime strani</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Poslušaj</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Mapa ne more odpirati strani, na kateri je.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Te strani ni več.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Ko ta gumb ne bo več odpiral strani „{name}“, tja ne bo vodilo nič drugega.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Spol govorca</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Ni nastavljeno</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Ženski</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Moški</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Želite uvoziti „{name}“ kot nov profil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Natisni tablo</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Vse strani</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Prikazana stran</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Polja kot na zaslonu</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Vsaka stran na en list</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, list {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tabla shranjena kot PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Table ni bilo mogoče natisniti</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Poročilo o uporabi</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Najpogosteje uporabljene besede</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Besede na dan</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Z domače strani: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Besede s table, ki niso bile uporabljene</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Izvozi CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Počisti dnevnik</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Želite počistiti dnevnik uporabe tega profila? Tega ni mogoče razveljaviti.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Dnevnik uporabe počiščen</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Način brez beleženja je vklopljen: besede se ne shranjujejo.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>V tem obdobju ni besed.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Nedavna sporočila</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Shrani kot frazo</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Shranjeno med vaše fraze</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Uredi frazo</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Vrstni red pregledovanja</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Najprej vrstice, nato elementi</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>En element za drugim</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Premor po izbiri</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Začni pregledovanje ob prvem pritisku stikala</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Izbira z mirovanjem kazalca</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Dobro vidna označitev</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ta jezik se piše s tipkovnico računalnika in njenim načinom vnosa.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Preslednica</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Vračalka</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Strežnik v oblaku…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Naslov projekta</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Javni ključ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Noben strežnik v oblaku ni nastavljen.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Naslov se mora začeti s https:// (http:// samo za ta računalnik).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Strežnik se ne odziva.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>To ni strežnik v oblaku za Kalvo ali pa je ključ napačen.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Odpri s kodo…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Koda za deljenje ima 8 črk in števk.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Nobena varnostna kopija nima te kode.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nova koda za deljenje</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Izbrišem varnostno kopijo »{name}« iz oblaka? Njena koda za deljenje ne bo več delovala.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Vrstni red tipk s črkami</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Po abecedi</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Najpogostejše najprej</translation>
    </message>
</context>
</TS>
