<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hmn">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Kev pab siv yooj yim</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ntxiv</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ntxiv kab lus</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Daim npav</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Hu kom mloog</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Thov txim!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Sib pauv board (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Xim</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Npe</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Lus yuav hais</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Tso tseg</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Xaiv duab cim</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Lwv kab lus</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Piav qhia</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Tseem ceeb</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Khoom</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Neeg</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Qhov chaw</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Lo lus nug</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sib tham</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Kev ua</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Tsim</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Rho tawm</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Rho lo lus kawg tawm</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Phau ntawv qhia</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Pub dawb mus ib txhis</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>txhawb nqa tam sim no</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Kho lub khawm</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Hom kev kho</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Ntaus tus PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Tawm hom kev kho</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Xa profile tawm lawm</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Xa profile tawm</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ntawm cov duab</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Tso saib loj</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Tsev</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Zais lub khawm</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Cov khawm uas zais tseem nyob lawv qhov chaw, yog li tsis muaj dab tsi txav.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Coj profile los lawm</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Coj los tsis tau</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Coj profile los</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Ntaus koj cov lus…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Lub cuab yeej no tsis muaj suab rau hom lus no. Koj nruab tau ib lub suab hauv kev teeb tsa ntawm lub system.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Nrhiav hom lus</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Cov menu yog lus Askiv; cov npav txhais lawm.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profile tshiab</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Xa board tawm (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Xa board tawm lawm</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Coj board los (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Coj board los ua profile tshiab lawm</translation>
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
        <translation>1. Nias cov duab cim – lawv yuav raug hais thiab sau ua ke rau saum toj.
2. Nias kab lus saum toj kom hais tag nrho kab lus.
3. Hom kev kho (duab phooj xauv, PIN 7096): hloov cov khawm, ntxiv duab, tswj cov profile.
4. Txhua yam siv tau tsis tas muaj internet – kev sync hauv huab tsis yuam.

Kalvo AAC pub dawb mus ib txhis.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Cia peb tham!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Zoo siab txais tos rau Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Qhib folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Nplooj tom ntej</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Nplooj dhau los</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Thov suav: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Rau cov neeg laus</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Tseem tsis tau muaj kab lus. Ntxiv cov kab lus koj siv ntau — nias ib zaug xwb yuav hais.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Kuv cov kab lus</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Tiv thaiv hom kev kho kom tsis txhob hloov yuam kev</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Npe profile</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Cov profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Tshem duab cim</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Khaws</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Nrhiav duab cim</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Kev teeb tsa</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Sijhawm nias tuav</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Suab qhia</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Zais (tsis txhob kawm ntawm kuv cov lus)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Hom lus</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Suab siab qis</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kev scan ceev</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scan nrog switch</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Cov kab yuav ci ib kab zuj zus. Space = tom ntej, Enter = xaiv. Cov switch sab nraud ua haujlwm zoo li cov key no.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Qhia npe hauv qab duab cim</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Hais txhua lo lus tam sim ntawd</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kev hais lus ceev</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Suab</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Code sib qhia</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Qhia dua</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Hais kab lus</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sync tiav lawm</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sync tsis tau</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Lo lus zais</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Rub cov ntawv theej los</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Xa profile no mus</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Nkag siv nrog {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Nkag</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Tawm</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Tsim account</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sync hauv huab (xaiv tau)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Koj xav ntxiv dab tsi?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN tsis raug</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Rho profile tawm</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Rho profile “{name}” nrog rau nws lub board thiab cov kab lus tawm puas? Yuav khaws ib daim ntawv theej ntawm nws cia.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Ua ib lub profile tshiab</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Daim file no muaj “{name}”, uas twb muaj nyob ntawm no lawm. Koj xav coj nws los ua profile tshiab, los sis muab nws hloov qhov uas twb muaj lawm? Yuav khaws qhov uas twb muaj ua ntawv theej ua ntej.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profile no twb muaj nyob ntawm no lawm</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Hloov</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Rho tsis tau lub profile kawg.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Rho profile tawm lawm</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Hloov npe profile</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Muab rov qab</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Muab daim ntawv theej ntawm {time} los hloov “{name}” puas? Yuav khaws qhov tam sim no ua ntawv theej ua ntej, yog li koj thim rov qab tau.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Muab ntawv theej rov qab lawm</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Muab rov qab tsis tau</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Cov khawm: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Cov ntawv theej</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Tseem tsis tau muaj ntawv theej. Tom qab txhua zaus hloov me ntsis yuav muaj ib daim.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Rho lub khawm “{name}” puas? Thim rov qab yuav coj nws rov los.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Rho nplooj “{name}” thiab txhua yam nyob rau saum nws thiab</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Tsis tau txuag qhov hloov. Daim board tseem zoo li qub.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Thim rov qab</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ua dua</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Nplooj no tsis muaj qhov chaw khoob. Tsis tau muab dab tsi lo.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Txav mus rau nplooj…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Hloov PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN tam sim no</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN tshiab</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN tshiab dua ib zaug</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN tshiab muaj 4 txog 8 tus lej.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Ob tug PIN tshiab tsis zoo ib yam.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN tau hloov lawm.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN tsis raug ntau dhau. Sim dua hauv {seconds} vib.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Hom kev kho yuav xaus hauv {seconds} vib</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Nyob hauv hom kev kho</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Qhov loj ntawm daim phiaj</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Kab tav</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kab ntsug</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Qhib nplooj</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nplooj tshiab</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Npe ntawm nplooj</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Mloog</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Folder qhib tsis tau nplooj uas nws nyob.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Nplooj ntawd tsis muaj lawm.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Thaum lub pob no tsis qhib nplooj “{name}” lawm, yuav tsis muaj dab tsi coj mus txog qhov ntawd.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Tus neeg hais lus yog poj niam los txiv neej</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Tsis tau teeb</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Poj niam</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Txiv neej</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Coj “{name}” los ua ib lub profile tshiab puas?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Luam daim txiag</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Txhua nplooj</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Nplooj uas tab tom qhia</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Ntawv</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Cov chaw zoo li ntawm lub vijtsam</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Txhua nplooj rau ib daim ntawv</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, daim {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Daim txiag tau khaws ua PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Luam tsis tau daim txiag</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Daim ntawv qhia kev siv</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 hnub</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 hnub</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tag nrho</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Cov lus siv ntau tshaj</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Cov lus ib hnub</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Los ntawm nplooj pib: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Cov lus ntawm daim txiag uas tsis tau siv li</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Xa tawm CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Lwv cov ntaub ntawv</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Lwv cov ntaub ntawv siv ntawm tus profile no? Ua li no rov qab tsis tau.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Lwv cov ntaub ntawv siv lawm</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Hom zais qhib lawm: cov lus tsis raug sau cia.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Tsis muaj lus nyob rau lub sijhawm no.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Cov lus tsis ntev los no</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Khaws ua kab lus</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Khaws rau hauv koj cov kab lus lawm</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Kho kab lus</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Txav mus saum</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Txav mus hauv qab</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Rov qab</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Kev txheeb xyuas ua ntu</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Kab ua ntej, ces cov khoom</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Ib yam ib zaug</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Nres me ntsis tom qab xaiv</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Pib txheeb thaum nias lub switch thawj zaug</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Xaiv los ntawm kev tuav tus taw</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Kaw</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Kev teeb pom tseeb</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Hom lus no ntaus nrog lub computer cov keyboard thiab nws txoj kev sau.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Qhov chaw</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Rho tawm rov qab</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Lub server huab cua…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Chaw nyob ntawm qhov project</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Tus yuam sij pej xeem</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Tsis tau teeb ib lub server huab cua.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Chaw nyob yuav tsum pib nrog https:// (http:// rau lub computer no xwb).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Lub server tsis teb.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Qhov no tsis yog lub server huab cua rau Kalvo, los yog tus yuam sij tsis yog.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Qhib los ntawm code…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Code sib qhia muaj 8 tus ntawv thiab tus lej.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Tsis muaj ntawv theej twg muaj code no.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Code sib qhia tshiab</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Rho daim ntawv theej “{name}” tawm ntawm huab cua? Nws code sib qhia yuav tsis siv tau lawm.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Txhua</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Pawg</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Kev teeb cov khawm ntawv</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Raws li cov tsiaj ntawv</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Cov siv ntau tshaj ua ntej</translation>
    </message>
</context>
</TS>
