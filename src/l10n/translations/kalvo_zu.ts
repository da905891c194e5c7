<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zu">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ukufinyeleleka</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Engeza</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Engeza umusho</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Ikhadi</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ifolda</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Donsa ukunaka</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Uxolo!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Ukushintshana amabhodi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Umbala</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ilebula</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Umbhalo okhulunywayo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Khansela</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Khetha uphawu</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Sula umusho</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Incazelo</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ifolda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Kubalulekile</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Into</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Abantu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Indawo</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Umbuzo</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Ezenhlalo</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Isenzo</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Dala</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Susa</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Susa igama lokugcina</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Imiyalo</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Mahhala unomphela</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sekela manje</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Hlela inkinobho</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Imodi yokuhlela</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Faka i-PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Phuma kumodi yokuhlela</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Iphrofayela ithekelisiwe</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Thekelisa iphrofayela</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Kusuka kugalari</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Bonisa kukhulu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ekhaya</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fihla inkinobho</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Izinkinobho ezifihliwe zigcina izindawo zazo, akukho okunyakazayo.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Iphrofayela ingenisiwe</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ukungenisa kwehlulekile</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Ngenisa iphrofayela</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Bhala umlayezo wakho…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Ikhibhodi</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Le divayisi ayinalo izwi lalolu limi. Ungafaka elilodwa kumasethingi esistimu.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Sesha ulimi</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Amamenyu avela ngesiNgisi; amakhadi ahunyushiwe.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Iphrofayela entsha</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Thekelisa ibhodi (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ibhodi ithekelisiwe</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Ngenisa ibhodi (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ibhodi ingeniswe njengephrofayela entsha</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Kulungile</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Thepha izimpawu – ziyakhulunywa futhi ziqoqwe phezulu.
2. Thepha ibha yomusho ukuze kukhulunywe wonke umusho.
3. Imodi yokuhlela (isithonjana sokukhiya, PIN 7096): shintsha izinkinobho, engeza izithombe, phatha amaphrofayela.
4. Konke kusebenza ngaphandle kwe-inthanethi – ukuvumelanisa kwefu kungokuzikhethela.

Kalvo AAC imahhala unomphela.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Asikhulume!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Siyakwamukela ku-Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Vula ifolda</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Ikhasi elilandelayo</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Ikhasi elidlule</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Sicela uxazulule: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Okwabantu abadala</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ayikho imisho okwamanje. Engeza imisho oyisebenzisa kaningi — ukuthepha kanye kuyayikhuluma.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Imisho yami</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ivikela imodi yokuhlela ezinguqukweni ezingahlosiwe</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Igama lephrofayela</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Amaphrofayela</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Susa uphawu</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Londoloza</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Sesha izimpawu</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Izilungiselelo</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Isikhathi sokubamba ukuthinta</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Izinkomba zomsindo</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>I-Incognito (ungafundi emagameni ami)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ulimi</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ukuphakama kwezwi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Isivinini sokuskena</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Ukuskena ngeswishi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Imigqa igqanyiswa ngokulandelana. Space = okulandelayo, Enter = khetha. Amaswishi angaphandle asebenza njengalezi zinkinobho.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Bonisa amalebula ngaphansi kwezimpawu</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Khuluma igama ngalinye ngokushesha</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Isivinini sokukhuluma</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Izwi</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Ikhodi yokwabelana</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Bonisa futhi</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Khuluma umusho</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ukuvumelanisa kuqediwe</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>I-imeyili</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ukuvumelanisa kwehlulekile</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Iphasiwedi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Landa amakhophi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Layisha le phrofayela</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Ungene ngemvume njengo-{email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Ngena ngemvume</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Phuma ngemvume</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Dala i-akhawunti</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ukuvumelanisa kwefu (ukuzikhethela)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ufuna ukwengeza ini?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>I-PIN engalungile</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Susa iphrofayela</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ufuna ukususa iphrofayela ethi “{name}” kanye nebhodi yayo nemisho yayo? Ikhophi yayo iyagcinwa.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Njengephrofayela entsha</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Ifayela liqukethe “{name}”, esekhona kakade lapha. Ufuna ukuyingenisa njengephrofayela entsha, noma uyisebenzise esikhundleni sekhona? Ekhona izoqala igcinwe njengekhophi.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Le phrofayela isivele ikhona lapha</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Faka esikhundleni</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Iphrofayela yokugcina ayikwazi ukususwa.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Iphrofayela isusiwe</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Qamba kabusha iphrofayela</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Buyisela</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ufuna ukushintsha “{name}” ngekhophi eyenziwe ngo-{time}? Isimo samanje sizoqala sigcinwe njengekhophi, ngakho lokhu kungahlehliswa.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Ikhophi ibuyiselwe</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Ukubuyisela kwehlulekile</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Izinkinobho: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Amakhophi</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Awekho amakhophi okwamanje. Ikhophi yenziwa kungekudala ngemva koshintsho ngalunye.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Susa inkinobho “{name}”? Ukuhlehlisa kuzoyibuyisa.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Susa nekhasi “{name}” nakho konke okukulo</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Ushintsho alukwazanga ukulondolozwa. Ibhodi lisenjengoba belinjalo.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Hlehlisa</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Phinda</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Alikho isikhala esingenalutho kuleli khasi. Akukho okunamathiselwe.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Hambisa ekhasini…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Shintsha i-PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>I-PIN yamanje</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>I-PIN entsha</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>I-PIN entsha futhi</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>I-PIN entsha inezinombolo ezi-4 kuya kwezi-8.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Ama-PIN amasha amabili awafani.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>I-PIN ishintshiwe.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Ama-PIN angalungile maningi kakhulu. Zama futhi ngemuva kwemizuzwana engu-{seconds}.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Imodi yokuhlela iphela ngemizuzwana engu-{seconds}</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Hlala kumodi yokuhlela</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Usayizi wegridi</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Imigqa</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Amakholomu</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ikhasi eliyivulayo</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Ikhasi elisha</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Igama lekhasi</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Lalela</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ifolda ayikwazi ukuvula ikhasi ekulo.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Lelo khasi alisekho.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Uma le nkinobho ingasavuli ikhasi “{name}”, akukho okunye okuya lapho.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Ubulili bomkhulumi</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Akusethiwe</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Owesifazane</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Owesilisa</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Ngenisa “{name}” njengephrofayela entsha?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Phrinta ibhodi</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Wonke amakhasi</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Ikhasi elibonisiwe</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Iphepha</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Amabhokisi njengasesikrinini</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Ikhasi ngalinye ephepheni elilodwa</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ishidi {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Ibhodi ilondolozwe njenge-PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Ibhodi ayikwazanga ukuphrintwa</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Umbiko wokusetshenziswa</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Izinsuku ezi-7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Izinsuku ezingu-30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Konke</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Amagama asetshenziswa kakhulu</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Amagama ngosuku</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Kusuka ekhasini lasekhaya: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Amagama ebhodi angakaze asetshenziswe</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Thumela i-CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Sula irekhodi</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Sula irekhodi lokusetshenziswa kwale phrofayela? Lokhu akukwazi ukuhlehliswa.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Irekhodi lokusetshenziswa lisuliwe</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Imodi eyimfihlo ivuliwe: amagama awarekhodwa.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Awekho amagama kulesi sikhathi.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Imilayezo yakamuva</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Londoloza njengomusho</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Kulondolozwe emishweni yakho</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Hlela umusho</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Yisa phezulu</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Yisa phansi</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Emuva</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ukuhleleka kokuskena</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Imigqa kuqala, bese izinto</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Into eyodwa ngesikhathi</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Ikhefu ngemuva kokukhetha</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Qala ukuskena lapho kucindezelwa iswishi okokuqala</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Ukukhetha ngokumisa isikhombi</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Kuvaliwe</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Ukugqamisa okubonakala kahle</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Lolu limi lubhalwa ngekhibhodi yekhompyutha nendlela yayo yokufaka.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Isikhala</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Sula emuva</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Iseva yefu…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Ikheli lephrojekthi</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Ukhiye womphakathi</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ayikho iseva yefu esethiwe.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Ikheli kufanele liqale nge-https:// (http:// kule khompyutha kuphela).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Iseva ayiphenduli.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Lena akuyona iseva yefu ye-Kalvo, noma ukhiye awulungile.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Vula ngekhodi…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Ikhodi yokwabelana inezinhlamvu nezinombolo ezingu-8.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ayikho ikhophi enale khodi.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Ikhodi entsha yokwabelana</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Susa ikhophi “{name}” efwini? Ikhodi yayo yokwabelana ngeke isasebenza.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Konke</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Isigaba</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ukulandelana kwezinkinobho zezinhlamvu</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Ngokwe-alfabhethi</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Ezisetshenziswa kakhulu kuqala</translation>
    </message>
</context>
</TS>
