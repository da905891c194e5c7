<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aksesibilitas</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Tambah ukara</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kertu</translation>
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
        <translation>Njaluk kawigaten</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Nuwun sewu!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Ijol-ijolan papan (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Werna</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Teks sing diucapake</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pilih simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Busak ukara</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Katrangan</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Penting</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Barang</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Wong</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Panggonan</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pitakon</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Srawung</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Tumindak</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Gawe</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Busak</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Busak tembung pungkasan</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentasi</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis salawase</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>dhukung saiki</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Owahi tombol</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode ngowahi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Lebokake PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Metu saka mode ngowahi</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil wis diekspor</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ekspor profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Saka galeri</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Tampilake gedhe</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kaca utama</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Dhelikake tombol</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Tombol sing didhelikake tetep ana ing panggonane, dadi ora ana sing obah.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil wis diimpor</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Impor gagal</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Impor profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Ketik pesenmu…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Piranti iki durung duwe swara kanggo basa iki. Swara bisa dipasang ing setelan sistem.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Golek basa</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu nganggo basa Inggris; kertu-kertune wis diterjemahake.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil anyar</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ekspor papan (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Papan wis diekspor</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Impor papan (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Papan diimpor dadi profil anyar</translation>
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
        <translation>1. Tutul simbol – simbol diucapake lan diklumpukake ing ndhuwur.
2. Tutul bar ukara kanggo ngucapake ukara sakabehe.
3. Mode ngowahi (lambang gembok, PIN 7096): owahi tombol, tambah foto, atur profil.
4. Kabeh bisa mlaku tanpa internet – sinkronisasi awan ora wajib.

Kalvo AAC gratis salawase.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ayo ngobrol!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Sugeng rawuh ing Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Bukak folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Kaca sabanjure</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Kaca sadurunge</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Tulung etungen: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Kanggo wong diwasa</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Durung ana ukara. Tambahna ukara sing kerep dienggo — sepisan tutul langsung diucapake.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Ukaraku</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Njaga mode ngowahi saka owah-owahan sing ora disengaja</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Jeneng profil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profil</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Busak simbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpen</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Golek simbol</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Setelan</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Suwene nahan tutulan</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Tandha swara</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (aja sinau saka tembungku)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Basa</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Dhuwure swara</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kacepetan pindhai</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Pindhai nganggo saklar</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Baris disorot siji-siji. Spasi = sabanjure, Enter = pilih. Saklar njaba tumindak kaya tombol-tombol iki.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Tampilake label ing ngisor simbol</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Langsung ucapake saben tembung</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kacepetan ngomong</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Swara</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kode bagi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Tampilake maneh</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ucapake ukara</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronisasi rampung</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinkronisasi gagal</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Tembung sandhi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Undhuh serepan</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Unggah profil iki</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Mlebu minangka {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Mlebu</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Metu</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Gawe akun</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronisasi awan (opsional)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Arep nambah apa?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN salah</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Busak profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Busak profil “{name}” sak papan lan ukarane? Serepane tetep disimpen.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Dadi profil anyar</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Berkas iki isine “{name}”, sing wis ana ing kene. Diimpor dadi profil anyar, utawa kanggo ngganti profil sing wis ana? Profil sing wis ana disimpen dhisik dadi serepan.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profil iki wis ana ing kene</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Profil pungkasan ora bisa dibusak.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil wis dibusak</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Ganti jeneng profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Balekake</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ganti “{name}” nganggo serepan saka {time}? Kahanan saiki disimpen dhisik dadi serepan, dadi iki bisa dibatalake.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Serepan wis dibalekake</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Gagal mbalekake</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Tombol: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Serepan</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Durung ana serepan. Serepan digawe sedhela sawise saben owah-owahan.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Busak tombol “{name}”? Wurungake bakal mbalekake.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Busak uga kaca “{name}” lan kabeh isine</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Owahan ora bisa disimpen. Papane tetep kaya mau.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Wurungake</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Baleni</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Kaca iki ora ana kothak kosong. Ora ana sing ditempel.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Pindhah menyang kaca…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Ganti PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN saiki</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN anyar</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Baleni PIN anyar</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN anyar kudu 4 nganti 8 angka.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Loro PIN anyar ora padha.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN wis diganti.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Kakehan PIN salah. Jajal maneh sajrone {seconds} dtk.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Mode ngowahi rampung sajrone {seconds} dtk</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Tetep ing mode ngowahi</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ukuran kothak</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Baris</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kolom</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Mbukak kaca</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Kaca anyar</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Jeneng kaca</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Rungokake</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Folder ora bisa mbukak kaca panggonane dhewe.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Kaca kuwi wis ora ana.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Yen tombol iki ora mbukak kaca “{name}” maneh, ora ana liyane sing tumuju mrana.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Jinis kelamine penutur</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Durung disetel</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Wadon</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Lanang</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Impor “{name}” dadi profil anyar?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Cithak papan</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Kabeh kaca</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Kaca sing ditampilake</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kertas</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Kothak kaya ing layar</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Saben kaca ing siji lembar</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, lembar {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Papan disimpen dadi PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Papan ora bisa dicithak</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Laporan panggunaan</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dina</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dina</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Kabeh</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Tembung sing paling kerep dienggo</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Tembung saben dina</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Saka kaca utama: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Tembung ing papan sing durung tau dienggo</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Ekspor CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Busak log</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Busak log panggunaan profil iki? Iki ora bisa dibatalake.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Log panggunaan wis dibusak</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Mode samaran urip: tembung ora dicathet.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Ora ana tembung ing wektu iki.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Pesen anyar</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Simpen dadi ukara</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Wis disimpen ing ukaramu</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Owahi ukara</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Pindhah munggah</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Pindhah mudhun</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Bali</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Urutan pindai</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Baris dhisik, banjur item</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Siji-siji item</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Mandheg sawise milih</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Miwiti pindai nalika saklar dipencet sepisanan</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Milih kanthi nahan penuding</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Sorotan sing cetha banget</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Basa iki diketik nganggo keyboard komputer lan cara input-é.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Spasi</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Busak mundur</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Server awan…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Alamat proyèk</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Kunci umum</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Durung ana server awan sing disetel.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Alamat kudu diwiwiti https:// (http:// mung kanggo komputer iki).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server ora mangsuli.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Iki dudu server awan kanggo Kalvo, utawa kunciné salah.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Bukak nganggo kode…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kode bagi isiné 8 huruf lan angka.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ora ana serepan sing nduwé kode iki.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kode bagi anyar</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Busak serepan “{name}” saka awan? Kode baginé ora bakal bisa dienggo manèh.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Kabeh</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Urutan tombol aksara</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Miturut abjad</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Sing paling kerep dienggo dhisik</translation>
    </message>
</context>
</TS>
