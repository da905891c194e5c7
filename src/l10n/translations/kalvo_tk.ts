<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tk">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aýratyn mümkinçilikler</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Goş</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Jümle goş</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Bukja</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Üns çek</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Bagyşlaň!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tagta alyş-çalşygy (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Reňk</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ýazgy</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Aýdyljak tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ýatyr</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Nyşan saýla</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Jümläni arassala</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Häsiýet</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Bukja</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Möhüm</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Zat</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Adamlar</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ýerleşiş</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Sorag</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Aragatnaşyk</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Hereket</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Döret</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Poz</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Soňky sözi poz</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Gollanma</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Hemişe mugt</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>häzir goldaw ber</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Düwmäni üýtget</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Üýtgetme tertibi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-i giriziň</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Üýtgetme tertibinden çyk</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil eksport edildi</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profili eksport et</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galereýadan</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Uly görkez</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Baş sahypa</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Düwmäni gizle</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Gizlenen düwmeler öz ýerinde galýar, hiç zat süýşmeýär.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil import edildi</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import şowsuz boldy</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profili import et</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Hatyňyzy ýazyň…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Bu enjamda bu dil üçin ses ýok. Ony ulgam sazlamalaryndan gurnap bilersiňiz.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Dil gözle</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menýular iňlis dilinde; kartlar terjime edilen.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Täze profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Tagtany eksport et (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tagta eksport edildi</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Tagtany import et (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tagta täze profil hökmünde import edildi</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Bolýar</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Nyşanlara basyň – olar aýdylýar we ýokarda ýygnanýar.
2. Tutuş jümläni aýtdyrmak üçin jümle setirine basyň.
3. Üýtgetme tertibi (gulp suraty, PIN 7096): düwmeleri üýtgediň, surat goşuň, profilleri dolandyryň.
4. Hemme zat internetsiz işleýär – bulut sinhronizasiýasy hökmany däl.

Kalvo AAC hemişe mugt.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Geliň, gürleşeliň!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC – hoş geldiňiz!</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Bukjany aç</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Indiki sahypa</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Öňki sahypa</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Haýyş, hasaplaň: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Ulular üçin</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Entek jümle ýok. Köp ulanýan jümleleriňizi goşuň — bir basyşda aýdylýar.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Meniň jümlelerim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Üýtgetme tertibini tötänleýin üýtgetmelerden goraýar</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profiliň ady</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Nyşany aýyr</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Ýatda sakla</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Nyşan gözle</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Sazlamalar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Basyp saklamak wagty</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Sesli yşaratlar</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (sözlerimden öwrenme)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Sesiň beýikligi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skanirleme tizligi</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Düwme bilen skanirleme</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Setirler yzly-yzyna bellenýär. Boşluk = indiki, Enter = saýla. Daşky düwmeler şu düwmeler ýaly işleýär.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Nyşanlaryň aşagynda ýazgyny görkez</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Her sözi derrew aýt</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Gürleýiş tizligi</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ses</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Paýlaşmak kody</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ýene görkez</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Jümläni aýt</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinhronizasiýa tamamlandy</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-poçta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinhronizasiýa şowsuz boldy</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Açar söz</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Nusgalary göçürip al</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bu profili buluda ýükle</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} hökmünde girildi</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Gir</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Çyk</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hasap döret</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Bulut sinhronizasiýasy (hökmany däl)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Näme goşmak isleýärsiňiz?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN nädogry</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Profili poz</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” profili tagtasy we jümleleri bilen bilelikde pozulsynmy? Onuň nusgasy saklanýar.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Täze profil hökmünde</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Faýldaky “{name}” profili eýýäm şu ýerde bar. Ony täze profil hökmünde import edersiňizmi ýa-da bar bolan profili onuň bilen çalşarsyňyzmy? Ilki bar bolan profiliň nusgasy saklanýar.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Bu profil eýýäm şu ýerde bar</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Çalyş</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Iň soňky profili pozup bolmaýar.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil pozuldy</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Profiliň adyny üýtget</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Dikelt</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” {time} wagtyndaky nusga bilen çalşylsynmy? Ilki häzirki ýagdaýyň nusgasy saklanýar, şonuň üçin muny yzyna gaýtaryp bolýar.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Nusga dikeldildi</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Dikeltmek şowsuz boldy</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Düwmeler: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Nusgalar</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Entek nusga ýok. Her üýtgeşmeden biraz soň bir nusga döredilýär.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>“{name}” düwmesi pozulsynmy? Yzyna al ony gaýtarar.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>“{name}” sahypasyny we ondaky ähli zady hem poz</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Üýtgeşme ýazdyrylyp bilinmedi. Tagta öňküsi ýaly.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Yzyna al</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Gaýtala</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Bu sahypada boş öýjük ýok. Hiç zat goýulmady.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Sahypa geçir…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN-i üýtget</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Häzirki PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Täze PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Täze PIN-i gaýtadan</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Täze PIN 4-den 8-e çenli sandan ybarat.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Iki täze PIN birmeňzeş däl.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN üýtgedildi.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Nädogry PIN gaty köp. {seconds} s soň gaýtadan synanyşyň.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Üýtgetme tertibi {seconds} s soň tamamlanýar</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Üýtgetme tertibinde gal</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Setkanyň ölçegi</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Setirler</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Sütünler</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Açýan sahypasy</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Täze sahypa</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Sahypanyň ady</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Diňle</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Bukja özüniň duran sahypasyny açyp bilmeýär.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ol sahypa indi ýok.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Bu düwme “{name}” sahypasyny açmasa, ol ýere başga hiç zat eltmeýär.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Gürleýjiniň jynsy</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Saýlanmadyk</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Aýal</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Erkek</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” täze profil hökmünde import edilsinmi?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Tagtany çap et</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Ähli sahypalar</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Görkezilýän sahypa</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kagyz</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Öýjükler ekrandaky ýaly</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Her sahypa bir kagyzda</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, {sheet}-nji kagyz</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tagta PDF hökmünde saklandy</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tagtany çap edip bolmady</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Ulanyş hasabaty</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 gün</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 gün</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Ählisi</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Iň köp ulanylan sözler</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Gündelik sözler</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Baş sahypadan: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Tagtanyň hiç ulanylmadyk sözleri</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV eksport et</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Ýazgyny arassala</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Bu profiliň ulanyş ýazgysy arassalansynmy? Muny yzyna gaýtaryp bolmaýar.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Ulanyş ýazgysy arassalandy</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Gizlin režim açyk: sözler ýazylmaýar.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Bu döwürde söz ýok.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Soňky habarlar</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Jümle hökmünde sakla</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Jümleleriňize saklandy</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Jümläni üýtget</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Ýokary süýşür</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Aşak süýşür</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Yza</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skanirleme tertibi</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Ilki setirler, soňra elementler</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Bir gezekde bir element</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Saýlawdan soň arakesme</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Skanirlemäni düwmäniň ilkinji basylmagynda başlat</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Görkezijini saklap saýlamak</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Öçük</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Gowy görünýän bellik</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Bu dil kompýuteriň klawiaturasy we onuň giriş usuly bilen ýazylýar.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Yza poz</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Bulut serweri…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Taslamanyň salgysy</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Açyk açar</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Hiç hili bulut serweri sazlanmadyk.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Salgy https:// bilen başlamaly (http:// diňe şu kompýuter üçin).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serwer jogap berenok.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Bu Kalvo üçin bulut serweri däl ýa-da açar nädogry.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Kod bilen aç…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Paýlaşmak kody 8 harpdan we sifrden ybarat.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Bu kodly nusga ýok.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Täze paýlaşmak kody</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>“{name}” nusgasy bulutdan pozulsynmy? Onuň paýlaşmak kody mundan beýläk işlemez.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Hemmesi</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategoriýa</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Harp düwmeleriniň tertibi</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Elipbiý tertibinde</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Iň köp ulanylýanlar ilki</translation>
    </message>
</context>
</TS>
