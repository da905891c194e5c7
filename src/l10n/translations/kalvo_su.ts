<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="su">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aksésibilitas</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Tambah kalimah</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartu</translation>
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
        <translation>Ménta perhatian</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Punten!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tukeuran papan (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Labél</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Téks anu diucapkeun</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Bolay</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pilih simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hapus kalimah</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Katerangan</translation>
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
        <translation>Jalma</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Tempat</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Patarosan</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosial</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Pagawéan</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Jieun</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Hapus kecap pamungkas</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokuméntasi</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis salamina</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>dukung ayeuna</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Édit tombol</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode édit</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Lebetkeun PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Kaluar tina mode édit</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil parantos diékspor</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ékspor profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Tina galeri</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Témbongkeun gedé</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Sumputkeun tombol</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Tombol anu disumputkeun tetep dina tempatna, janten teu aya anu pindah.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil parantos diimpor</translation>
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
        <translation>Ketik pesen anjeun…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Alat ieu teu gaduh sora kanggo basa ieu. Anjeun tiasa masang sora dina setélan sistem.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Milarian basa</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu dina basa Inggris; kartu-kartuna parantos ditarjamahkeun.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil énggal</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ékspor papan (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Papan parantos diékspor</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Impor papan (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Papan diimpor janten profil énggal</translation>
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
        <translation>1. Toél simbol – simbolna diucapkeun sarta dikumpulkeun di luhur.
2. Toél bar kalimah pikeun ngucapkeun sakabéh kalimah.
3. Mode édit (ikon gembok, PIN 7096): robih tombol, tambah poto, atur profil.
4. Sadayana tiasa dianggo tanpa internét – singkronisasi awan henteu wajib.

Kalvo AAC gratis salamina.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hayu urang ngobrol!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Wilujeng sumping di Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Kaca salajengna</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Kaca saméméhna</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Mangga itung: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Pikeun sawawa</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Teu acan aya kalimah. Tambihan kalimah anu sering dianggo — sakali toél langsung diucapkeun.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Kalimah abdi</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ngajaga mode édit tina parobahan anu teu dihaja</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nami profil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profil</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Piceun simbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpen</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Milarian simbol</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Setélan</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Lami nahan toélan</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Tanda sora</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ulah diajar tina kecap abdi)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Basa</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Luhur handapna sora</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Laju pamindaian</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Pamindaian saklar</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Baris disorot hiji-hiji. Spasi = salajengna, Enter = pilih. Saklar luar dianggo sapertos tombol-tombol ieu.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Témbongkeun labél di handapeun simbol</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Langsung ucapkeun unggal kecap</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Laju nyarios</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Sora</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kode bagikeun</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Témbongkeun deui</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ucapkeun kalimah</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Singkronisasi réngsé</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Surélék</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Singkronisasi gagal</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Kecap konci</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Undeur cadangan</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Unggah profil ieu</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Asup salaku {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Asup</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Kaluar</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Jieun akun</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Singkronisasi awan (pilihan)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Badé nambihan naon?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN lepat</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Hapus profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Hapus profil “{name}” kalebet papan sareng kalimahna? Cadanganana tetep disimpen.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Janten profil énggal</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Berkas ieu ngandung “{name}”, anu parantos aya di dieu. Badé diimpor janten profil énggal, atanapi ngagentos profil anu tos aya? Profil anu tos aya badé dicadangkeun heula.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profil ieu parantos aya di dieu</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Gentos</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Profil pamungkas teu tiasa dihapus.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil parantos dihapus</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Gentos nami profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Pulihkeun</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Gentos “{name}” ku cadangan ti {time}? Kaayaan ayeuna badé dicadangkeun heula, janten ieu tiasa dibolaykeun.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Cadangan parantos dipulihkeun</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Mulihkeun gagal</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Tombol: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Cadangan</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Teu acan aya cadangan. Cadangan didamel teu lami saatos unggal parobihan.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Hapus tombol “{name}”? Bolaykeun bakal mulangkeunana.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Hapus ogé kaca “{name}” jeung sakabéh eusina</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Parobahan teu bisa disimpen. Papanna tetep siga tadi.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Bolaykeun</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Malikan deui</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Kaca ieu teu boga kotak kosong. Teu aya nu ditempelkeun.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Pindahkeun ka kaca…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Ganti PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN ayeuna</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN anyar</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Ulang PIN anyar</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN anyar diwangun ku 4 nepi ka 8 angka.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Dua PIN anyar teu sarua.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN parantos diganti.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Seueur teuing PIN lepat. Cobian deui dina {seconds} dtk.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Mode édit réngsé dina {seconds} dtk</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Tetep dina mode édit</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ukuran grid</translation>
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
        <translation>Muka kaca</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Kaca anyar</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Ngaran kaca</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Dangukeun</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Folder teu tiasa muka kaca tempatna sorangan.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Kaca éta geus euweuh.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Upami tombol ieu teu muka deui kaca “{name}”, moal aya nu ngajugjug ka dinya.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Jenis kelamin panyatur</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Teu acan disetél</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Awéwé</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Lalaki</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Impor “{name}” janten profil énggal?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Citak papan</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Sadaya kaca</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Kaca anu ditémbongkeun</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kertas</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Kotak sapertos dina layar</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Unggal kaca dina hiji lambar</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, lambar {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Papan disimpen jadi PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Papan teu tiasa dicitak</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Laporan pamakéan</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 poé</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 poé</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Sadayana</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Kecap anu pangseringna dianggo</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Kecap per poé</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Ti kaca utama: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Kecap dina papan anu teu acan kungsi dianggo</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Ékspor CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Hapus log</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Hapus log pamakéan profil ieu? Ieu teu tiasa dibolaykeun.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Log pamakéan parantos dihapus</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Mode nyamur hurung: kecap henteu dicatet.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Teu aya kecap dina waktos ieu.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Pesen panganyarna</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Simpen jadi kalimah</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Geus disimpen dina kalimah anjeun</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Robah kalimah</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Pindahkeun ka luhur</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Pindahkeun ka handap</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Balik</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Urutan nyeken</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Baris heula, tuluy item</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Hiji-hiji item</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Eureun sakedap sanggeus milih</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Mimitian nyeken nalika saklar dipencet munggaran</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Milih ku nahan panunjuk</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Pareum</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Sorotan anu jelas pisan</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Basa ieu diketik ku kibor komputer jeung métode inputna.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Spasi</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Pupus mundur</translation>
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
        <translation>Alamat proyék</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Konci umum</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Can aya server awan anu disetél.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Alamat kudu dimimitian ku https:// (http:// ngan pikeun komputer ieu).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server henteu ngajawab.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ieu lain server awan pikeun Kalvo, atawa koncina salah.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Buka ku kode…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kode bagikeun diwangun ku 8 hurup jeung angka.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Teu aya cadangan anu ngagaduhan kode ieu.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kode bagikeun anyar</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Hapus cadangan “{name}” tina awan? Kode bagikeunana moal jalan deui.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Sadayana</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Runtuyan kenop aksara</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Numutkeun abjad</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Nu pangseringna dipaké heula</translation>
    </message>
</context>
</TS>
