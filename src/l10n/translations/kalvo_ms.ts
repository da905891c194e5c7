<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Kebolehcapaian</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Tambah frasa</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kad</translation>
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
        <translation>Minta perhatian</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Maafkan saya!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Pertukaran papan (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Teks yang disebut</translation>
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
        <translation>Kosongkan ayat</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Keterangan</translation>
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
        <translation>Benda</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Orang</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Kedudukan</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Soalan</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosial</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Perbuatan</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Cipta</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Padam perkataan terakhir</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentasi</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Percuma selamanya</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sokong sekarang</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edit butang</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mod edit</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Masukkan PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Keluar mod edit</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil dieksport</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksport profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Dari galeri</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Papar besar</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Laman utama</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Sembunyikan butang</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Butang tersembunyi kekal di tempatnya, jadi tiada apa yang beralih.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil diimport</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import gagal</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Import profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Taip mesej anda…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Papan kekunci</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Peranti ini tiada suara untuk bahasa ini. Anda boleh memasangnya dalam tetapan sistem.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cari bahasa</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu dipaparkan dalam bahasa Inggeris; kad telah diterjemahkan.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil baharu</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksport papan (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Papan dieksport</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Import papan (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Papan diimport sebagai profil baharu</translation>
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
        <translation>1. Ketik simbol – simbol disebut dan dikumpulkan di bahagian atas.
2. Ketik bar ayat untuk menyebut seluruh ayat.
3. Mod edit (ikon kunci, PIN 7096): tukar butang, tambah foto, urus profil.
4. Semuanya berfungsi di luar talian – penyegerakan awan adalah pilihan.

Kalvo AAC percuma selamanya.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Jom berbual!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Selamat datang ke Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Halaman seterusnya</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Halaman sebelumnya</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Sila kira: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Untuk orang dewasa</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Belum ada frasa. Tambah ayat yang kerap anda gunakan — sekali ketik terus disebut.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frasa saya</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Melindungi mod edit daripada perubahan tidak sengaja</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nama profil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profil</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Buang simbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Cari simbol</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tempoh tahan sentuhan</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Isyarat bunyi</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (jangan belajar daripada perkataan saya)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Nada suara</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kelajuan imbasan</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Imbasan suis</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Baris diserlahkan satu demi satu. Space = seterusnya, Enter = pilih. Suis luaran bertindak seperti kekunci ini.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Tunjukkan label di bawah simbol</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Sebut setiap perkataan serta-merta</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kadar pertuturan</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Suara</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kod kongsi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Tunjukkan semula</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Sebut ayat</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Penyegerakan selesai</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Penyegerakan gagal</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Muat turun sandaran</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Muat naik profil ini</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Log masuk sebagai {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Log masuk</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Log keluar</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Cipta akaun</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Penyegerakan awan (pilihan)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Apa yang anda mahu tambah?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN salah</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Padam profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Padam profil “{name}” berserta papan dan frasanya? Sandarannya tetap disimpan.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Sebagai profil baharu</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Fail ini mengandungi “{name}”, yang sudah ada di sini. Import sebagai profil baharu, atau gantikan profil sedia ada dengannya? Profil sedia ada akan disandarkan dahulu.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profil ini sudah ada di sini</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Gantikan</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Profil terakhir tidak boleh dipadam.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil dipadam</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Namakan semula profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Gantikan “{name}” dengan sandaran dari {time}? Keadaan semasa akan disandarkan dahulu, jadi ini boleh dibuat asal.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Sandaran dipulihkan</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Pemulihan gagal</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Butang: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Sandaran</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Belum ada sandaran. Sandaran dibuat sejurus selepas setiap perubahan.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Padam butang “{name}”? Buat asal akan mengembalikannya.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Padam juga halaman “{name}” dan semua isinya</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Perubahan tidak dapat disimpan. Papan kekal seperti asal.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Buat asal</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Buat semula</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Halaman ini tiada petak kosong. Tiada apa-apa ditampal.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Alih ke halaman…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Tukar PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN semasa</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN baharu</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN baharu sekali lagi</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN baharu mempunyai 4 hingga 8 digit.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Kedua-dua PIN baharu tidak sama.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN telah ditukar.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Terlalu banyak PIN salah. Cuba lagi dalam {seconds} saat.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Mod edit tamat dalam {seconds} saat</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Kekal dalam mod edit</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Saiz grid</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Baris</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Lajur</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Membuka halaman</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Halaman baharu</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Nama halaman</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Dengar</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Folder tidak boleh membuka halaman tempat ia berada.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Halaman itu sudah tiada.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Apabila butang ini tidak lagi membuka halaman “{name}”, tiada apa-apa lagi yang membawa ke sana.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Jantina penutur</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Belum ditetapkan</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Perempuan</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Lelaki</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Import “{name}” sebagai profil baharu?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Cetak papan</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Semua halaman</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Halaman yang dipaparkan</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kertas</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Petak seperti di skrin</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Setiap halaman pada satu helaian</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, helaian {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Papan disimpan sebagai PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Papan tidak dapat dicetak</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Laporan penggunaan</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 hari</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 hari</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Perkataan paling kerap digunakan</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Perkataan sehari</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Dari halaman utama: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Perkataan papan yang tidak pernah digunakan</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Eksport CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Kosongkan log</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Kosongkan log penggunaan profil ini? Tindakan ini tidak boleh dibuat asal.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Log penggunaan dikosongkan</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Mod inkognito dihidupkan: perkataan tidak direkodkan.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Tiada perkataan dalam tempoh ini.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Mesej terkini</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Simpan sebagai frasa</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Disimpan dalam frasa anda</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Sunting frasa</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Alih ke atas</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Alih ke bawah</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Susunan imbasan</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Baris dahulu, kemudian item</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Satu item pada satu masa</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Jeda selepas pilihan</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Mulakan imbasan pada tekanan suis pertama</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Pilih dengan menahan penuding</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Serlahan sangat jelas</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Bahasa ini ditaip dengan papan kekunci komputer dan kaedah inputnya.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Jarak</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Undur ruang</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Pelayan awan…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Alamat projek</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Kunci awam</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Tiada pelayan awan disediakan.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Alamat mesti bermula dengan https:// (http:// hanya untuk komputer ini).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Pelayan tidak menjawab.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ini bukan pelayan awan untuk Kalvo, atau kuncinya salah.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Buka dengan kod…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kod kongsi mempunyai 8 huruf dan digit.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Tiada sandaran dengan kod ini.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kod kongsi baharu</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Padam sandaran “{name}” daripada awan? Kod kongsinya tidak akan berfungsi lagi.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Susunan kekunci huruf</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Mengikut abjad</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Paling kerap digunakan dahulu</translation>
    </message>
</context>
</TS>
