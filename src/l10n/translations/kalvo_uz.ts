<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Maxsus imkoniyatlar</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Qoʻshish</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ibora qoʻshish</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Jild</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Diqqatni tortish</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Kechirasiz!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Doska almashinuvi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Rang</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Yozuv</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Aytiladigan matn</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Belgini tanlash</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Gapni tozalash</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Tavsif</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Jild</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Muhim</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Narsa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Odamlar</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Joylashuv</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Savol</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Muloqot</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Harakat</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Yaratish</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Oxirgi soʻzni oʻchirish</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Qoʻllanma</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Doim bepul</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>hozir qoʻllab-quvvatlang</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Tugmani tahrirlash</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Tahrirlash rejimi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN kodni kiriting</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Tahrirlash rejimidan chiqish</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil eksport qilindi</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profilni eksport qilish</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galereyadan</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Katta koʻrsatish</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Bosh sahifa</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Tugmani yashirish</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Yashirilgan tugmalar oʻz joyida qoladi, hech narsa surilmaydi.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil import qilindi</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import amalga oshmadi</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profilni import qilish</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Xabaringizni yozing…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klaviatura</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Bu qurilmada bu til uchun ovoz yoʻq. Uni tizim sozlamalarida oʻrnatishingiz mumkin.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Tilni qidirish</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyular ingliz tilida; kartalar tarjima qilingan.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Yangi profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Doskani eksport qilish (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Doska eksport qilindi</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Doskani import qilish (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Doska yangi profil sifatida import qilindi</translation>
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
        <translation>1. Belgilarga bosing – ular aytiladi va yuqorida yigʻiladi.
2. Butun gapni aytish uchun gap qatoriga bosing.
3. Tahrirlash rejimi (qulf tasviri, PIN 7096): tugmalarni oʻzgartiring, rasm qoʻshing, profillarni boshqaring.
4. Hammasi internetsiz ishlaydi – bulutli sinxronlash ixtiyoriy.

Kalvo AAC doim bepul.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Keling, gaplashamiz!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC ga xush kelibsiz</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Jildni ochish</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Keyingi sahifa</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Oldingi sahifa</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Iltimos, hisoblang: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Kattalar uchun</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Hali iboralar yoʻq. Koʻp ishlatadigan gaplaringizni qoʻshing — bir bosishda aytiladi.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Iboralarim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Tahrirlash rejimini tasodifiy oʻzgarishlardan himoya qiladi</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profil nomi</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profillar</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Belgini olib tashlash</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Saqlash</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Belgilarni qidirish</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Sozlamalar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Bosib turish vaqti</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ovozli ishoralar</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (soʻzlarimdan oʻrganmasin)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Til</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ovoz ohangi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skanerlash tezligi</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Tugma orqali skanerlash</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Qatorlar birin-ketin ajratib koʻrsatiladi. Probel = keyingi, Enter = tanlash. Tashqi tugmalar shu tugmalar kabi ishlaydi.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Belgilar ostida yozuvni koʻrsatish</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Har bir soʻzni darhol aytish</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Nutq tezligi</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ovoz</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Ulashish kodi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Yana koʻrsatish</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Gapni aytish</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinxronlash tugadi</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-pochta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinxronlash amalga oshmadi</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parol</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Nusxalarni yuklab olish</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bu profilni bulutga yuklash</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} sifatida kirilgan</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Kirish</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Chiqish</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hisob yaratish</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Bulutli sinxronlash (ixtiyoriy)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Nima qoʻshmoqchisiz?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN kod notoʻgʻri</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Profilni oʻchirish</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” profili doskasi va iboralari bilan birga oʻchirilsinmi? Uning nusxasi saqlab qolinadi.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Yangi profil sifatida</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Fayldagi “{name}” profili bu yerda allaqachon bor. Uni yangi profil sifatida import qilasizmi yoki mavjud profilni u bilan almashtirasizmi? Avval mavjud profilning nusxasi saqlanadi.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Bu profil bu yerda allaqachon bor</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Almashtirish</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Oxirgi profilni oʻchirib boʻlmaydi.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil oʻchirildi</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Profil nomini oʻzgartirish</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Tiklash</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” profili {time} holatidagi nusxa bilan almashtirilsinmi? Avval joriy holat nusxa sifatida saqlanadi, shuning uchun buni bekor qilish mumkin.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Nusxa tiklandi</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Tiklash amalga oshmadi</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Tugmalar: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Nusxalar</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Hali nusxalar yoʻq. Har bir oʻzgarishdan keyin koʻp oʻtmay nusxa olinadi.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>“{name}” tugmasi oʻchirilsinmi? Bekor qilish uni qaytaradi.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>“{name}” sahifasini va undagi hamma narsani ham oʻchirish</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Oʻzgarishni saqlab boʻlmadi. Doska avvalgidek.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Ortga qaytarish</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Qaytadan bajarish</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Bu sahifada boʻsh katak yoʻq. Hech narsa qoʻyilmadi.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Sahifaga koʻchirish…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN kodni oʻzgartirish</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Joriy PIN kod</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Yangi PIN kod</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Yangi PIN kod yana</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Yangi PIN kod 4 dan 8 tagacha raqamdan iborat.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Ikki yangi PIN kod bir xil emas.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN kod oʻzgartirildi.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Notoʻgʻri PIN kodlar juda koʻp. {seconds} s dan keyin qayta urinib koʻring.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Tahrirlash rejimi {seconds} s dan keyin tugaydi</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Tahrirlash rejimida qolish</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Toʻr oʻlchami</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Qatorlar</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Ustunlar</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ochadigan sahifasi</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Yangi sahifa</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Sahifa nomi</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Tinglash</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Jild oʻzi turgan sahifani ocha olmaydi.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Bu sahifa endi mavjud emas.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Bu tugma “{name}” sahifasini ochmay qolgach, u yerga boshqa hech narsa olib bormaydi.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Soʻzlovchining jinsi</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Belgilanmagan</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Ayol</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Erkak</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” yangi profil sifatida import qilinsinmi?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Doskani chop etish</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Barcha sahifalar</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Koʻrsatilgan sahifa</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Qogʻoz</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Kataklar ekrandagidek</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Har bir sahifa bitta varaqda</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, {sheet}-varaq</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Doska PDF sifatida saqlandi</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Doskani chop etib boʻlmadi</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Foydalanish hisoboti</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 kun</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 kun</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Hammasi</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Eng koʻp ishlatilgan soʻzlar</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Kunlik soʻzlar</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Bosh sahifadan: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Doskaning hech ishlatilmagan soʻzlari</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV eksport qilish</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Jurnalni tozalash</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Bu profilning foydalanish jurnali tozalansinmi? Buni qaytarib boʻlmaydi.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Foydalanish jurnali tozalandi</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Inkognito rejimi yoqilgan: soʻzlar yozib olinmaydi.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Bu davrda soʻz yoʻq.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Soʻnggi xabarlar</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Ibora sifatida saqlash</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Iboralaringizga saqlandi</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Iborani tahrirlash</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Yuqoriga surish</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Pastga surish</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Orqaga</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skanerlash tartibi</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Avval qatorlar, keyin elementlar</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Bittadan element</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Tanlovdan keyin pauza</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Skanerlashni tugmaning birinchi bosilishida boshlash</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Koʻrsatkichni ushlab turib tanlash</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Oʻchiq</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Yaxshi koʻrinadigan ajratish</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Bu til kompyuter klaviaturasi va uning kiritish usuli bilan yoziladi.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Boʻshliq</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Oʻchirish</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Bulut serveri…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Loyiha manzili</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Ochiq kalit</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Hech qanday bulut serveri sozlanmagan.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Manzil https:// bilan boshlanishi kerak (http:// faqat shu kompyuter uchun).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server javob bermayapti.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Bu Kalvo uchun bulut serveri emas yoki kalit notoʻgʻri.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Kod bilan ochish…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Ulashish kodi 8 ta harf va raqamdan iborat.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Bu kodli nusxa yoʻq.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Yangi ulashish kodi</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>“{name}” nusxasi bulutdan oʻchirilsinmi? Uning ulashish kodi endi ishlamaydi.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Hammasi</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Turkum</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Harf tugmalarining tartibi</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alifbo tartibida</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Eng koʻp ishlatiladiganlari avval</translation>
    </message>
</context>
</TS>
