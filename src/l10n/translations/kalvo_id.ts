<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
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
        <translation>Tambah frasa</translation>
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
        <translation>Minta perhatian</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Permisi!</translation>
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
        <translation>Teks yang diucapkan</translation>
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
        <translation>Hapus kalimat</translation>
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
        <translation>Posisi</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosial</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Buat</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Hapus kata terakhir</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentasi</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis selamanya</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>dukung sekarang</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edit tombol</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode edit</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Masukkan PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Keluar dari mode edit</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil diekspor</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ekspor profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Dari galeri</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Tampilkan besar</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Sembunyikan tombol</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Tombol tersembunyi tetap di tempatnya, jadi tidak ada yang bergeser.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil diimpor</translation>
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
        <translation>Ketik pesanmu…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Perangkat ini belum punya suara untuk bahasa ini. Kamu bisa memasangnya di pengaturan sistem.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cari bahasa</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu tampil dalam bahasa Inggris; kartunya sudah diterjemahkan.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil baru</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ekspor papan (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Papan diekspor</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Impor papan (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Papan diimpor sebagai profil baru</translation>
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
        <translation>1. Ketuk simbol – simbol diucapkan dan dikumpulkan di atas.
2. Ketuk bilah kalimat untuk mengucapkan seluruh kalimat.
3. Mode edit (ikon gembok, PIN 7096): ubah tombol, tambah foto, kelola profil.
4. Semuanya bisa dipakai offline – sinkronisasi cloud bersifat opsional.

Kalvo AAC gratis selamanya.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ayo bicara!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Selamat datang di Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Halaman berikutnya</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Halaman sebelumnya</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Coba hitung: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Untuk orang dewasa</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Belum ada frasa. Tambahkan kalimat yang sering kamu pakai — sekali ketuk langsung diucapkan.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frasaku</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Melindungi mode edit dari perubahan tak sengaja</translation>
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
        <translation>Hapus simbol</translation>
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
        <translation>Pengaturan</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Lama tahan sentuh</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Isyarat suara</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Samaran (jangan belajar dari kata-kataku)</translation>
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
        <translation>Kecepatan pemindaian</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Pemindaian sakelar</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Baris disorot satu per satu. Spasi = berikutnya, Enter = pilih. Sakelar eksternal berfungsi seperti tombol-tombol ini.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Tampilkan label di bawah simbol</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Langsung ucapkan setiap kata</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kecepatan bicara</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Suara</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kode berbagi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Tampilkan lagi</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ucapkan kalimat</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronisasi selesai</translation>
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
        <translation>Kata sandi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Unduh cadangan</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Unggah profil ini</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Masuk sebagai {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Masuk</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Keluar</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Buat akun</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronisasi cloud (opsional)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Mau menambahkan apa?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN salah</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Hapus profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Hapus profil “{name}” beserta papan dan frasanya? Cadangannya tetap disimpan.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Sebagai profil baru</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>File ini berisi “{name}”, yang sudah ada di sini. Impor sebagai profil baru, atau ganti profil yang ada dengan ini? Profil yang ada dicadangkan dulu.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profil ini sudah ada di sini</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Profil terakhir tidak bisa dihapus.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil dihapus</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Ganti nama profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ganti “{name}” dengan cadangan dari {time}? Kondisi saat ini dicadangkan dulu, jadi ini bisa dibatalkan.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Cadangan dipulihkan</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Pemulihan gagal</translation>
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
        <translation>Belum ada cadangan. Cadangan dibuat sebentar setelah setiap perubahan.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Hapus tombol “{name}”? Urungkan akan mengembalikannya.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Hapus juga halaman “{name}” beserta semua isinya</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Perubahan tidak dapat disimpan. Papan tetap seperti semula.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Halaman ini tidak punya kotak kosong. Tidak ada yang ditempel.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Pindahkan ke halaman…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Ubah PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN saat ini</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN baru</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Ulangi PIN baru</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN baru terdiri dari 4 sampai 8 angka.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Kedua PIN baru tidak sama.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN telah diubah.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Terlalu banyak PIN salah. Coba lagi dalam {seconds} dtk.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Mode edit berakhir dalam {seconds} dtk</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Tetap di mode edit</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ukuran kisi</translation>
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
        <translation>Membuka halaman</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Halaman baru</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Nama halaman</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Dengarkan</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Folder tidak dapat membuka halaman tempatnya berada.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Halaman itu sudah tidak ada.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Setelah tombol ini tidak lagi membuka halaman “{name}”, tidak ada lagi yang mengarah ke sana.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Gender penutur</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Belum diatur</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Perempuan</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Laki-laki</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Impor “{name}” sebagai profil baru?</translation>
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
        <translation>Halaman yang ditampilkan</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kertas</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Kotak seperti di layar</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Setiap halaman di satu lembar</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, lembar {sheet}</translation>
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
        <translation>Kata yang paling sering dipakai</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Kata per hari</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Dari halaman utama: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Kata di papan yang tidak pernah dipakai</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Ekspor CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Hapus log</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Hapus log penggunaan profil ini? Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Log penggunaan dihapus</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Mode penyamaran aktif: kata tidak dicatat.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Tidak ada kata dalam periode ini.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Pesan terbaru</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Simpan sebagai frasa</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Tersimpan di frasamu</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Ubah frasa</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Pindah ke atas</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Pindah ke bawah</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Urutan pemindaian</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Baris dulu, lalu item</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Satu item setiap kali</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Jeda setelah memilih</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Mulai pemindaian pada tekanan sakelar pertama</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Pilih dengan menahan penunjuk</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Sorotan sangat jelas</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Bahasa ini diketik dengan keyboard komputer dan metode inputnya.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Spasi</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Hapus mundur</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Server cloud…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Alamat proyek</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Kunci publik</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Belum ada server cloud yang diatur.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Alamat harus diawali https:// (http:// hanya untuk komputer ini).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server tidak menjawab.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ini bukan server cloud untuk Kalvo, atau kuncinya salah.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Buka dengan kode…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kode berbagi terdiri dari 8 huruf dan angka.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Tidak ada cadangan dengan kode ini.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kode berbagi baru</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Hapus cadangan “{name}” dari cloud? Kode berbaginya tidak akan berfungsi lagi.</translation>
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
        <translation>Urutan tombol huruf</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetis</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Yang paling sering dipakai dulu</translation>
    </message>
</context>
</TS>
