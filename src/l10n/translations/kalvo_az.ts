<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Əlçatanlıq</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Əlavə et</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>İfadə əlavə et</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Qovluq</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Diqqət çək</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Bağışlayın!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Lövhə mübadiləsi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Rəng</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Səsləndiriləcək mətn</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Simvol seç</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Cümləni təmizlə</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Təsvir</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Qovluq</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Vacib</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Əşya</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>İnsanlar</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Mövqe</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Sual</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Ünsiyyət</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Hərəkət</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Yarat</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Son sözü sil</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Sənədlər</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Həmişə pulsuz</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>indi dəstək ol</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Düyməni redaktə et</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redaktə rejimi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-i daxil edin</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Redaktə rejimindən çıx</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil ixrac edildi</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profili ixrac et</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Qalereyadan</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Böyük göstər</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ana səhifə</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Düyməni gizlət</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Gizlədilən düymələr yerində qalır, heç nə sürüşmür.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil idxal edildi</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>İdxal alınmadı</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profili idxal et</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Mesajınızı yazın…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klaviatura</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Bu cihazda bu dil üçün səs yoxdur. Onu sistem ayarlarında quraşdıra bilərsiniz.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Dil axtar</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyular ingilis dilindədir; kartlar tərcümə olunub.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Lövhəni ixrac et (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Lövhə ixrac edildi</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Lövhəni idxal et (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Lövhə yeni profil kimi idxal edildi</translation>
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
        <translation>1. Simvollara toxunun – onlar səsləndirilir və yuxarıda toplanır.
2. Bütün cümləni səsləndirmək üçün cümlə zolağına toxunun.
3. Redaktə rejimi (kilid nişanı, PIN 7096): düymələri dəyişin, şəkil əlavə edin, profilləri idarə edin.
4. Hər şey internetsiz işləyir – bulud sinxronizasiyası istəyə bağlıdır.

Kalvo AAC həmişə pulsuzdur.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Haydı, danışaq!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC-yə xoş gəlmisiniz</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Qovluğu aç</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Növbəti səhifə</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Əvvəlki səhifə</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Zəhmət olmasa, hesablayın: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Böyüklər üçün</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Hələ ifadə yoxdur. Tez-tez işlətdiyiniz cümlələri əlavə edin — bir toxunuşla səsləndirilir.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>İfadələrim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Redaktə rejimini təsadüfi dəyişikliklərdən qoruyur</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profil adı</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profillər</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Simvolu sil</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Yadda saxla</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Simvol axtar</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Toxunub saxlama müddəti</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Səsli işarələr</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Gizli rejim (sözlərimdən öyrənmə)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Səs tonu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skanlama sürəti</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Açarla skanlama</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Sətirlər bir-birinin ardınca işıqlanır. Boşluq = növbəti, Enter = seç. Xarici açarlar bu düymələr kimi işləyir.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Simvolların altında etiketləri göstər</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Hər sözü dərhal səsləndir</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Nitq sürəti</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Səs</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Paylaşım kodu</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Yenidən göstər</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Cümləni səsləndir</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinxronizasiya tamamlandı</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-poçt</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinxronizasiya alınmadı</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parol</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Nüsxələri endir</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bu profili yüklə</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} kimi daxil olunub</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Daxil ol</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Çıxış</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hesab yarat</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Bulud sinxronizasiyası (istəyə bağlı)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Nə əlavə etmək istəyirsiniz?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Yanlış PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Profili sil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>«{name}» profili lövhəsi və ifadələri ilə birlikdə silinsin? Onun nüsxəsi saxlanılır.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Yeni profil kimi</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Faylda «{name}» var və o artıq buradadır. Onu yeni profil kimi idxal etmək, yoxsa mövcud profili onunla əvəz etmək istəyirsiniz? Mövcud profil əvvəlcə nüsxə kimi saxlanılır.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Bu profil artıq buradadır</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Əvəz et</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Sonuncu profili silmək olmaz.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil silindi</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Profilin adını dəyiş</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Bərpa et</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» {time} tarixli nüsxə ilə əvəz edilsin? Cari vəziyyət əvvəlcə nüsxə kimi saxlanılır, buna görə də bunu geri qaytarmaq olar.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Nüsxə bərpa edildi</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Bərpa alınmadı</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Düymələr: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Nüsxələr</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Hələ nüsxə yoxdur. Hər dəyişiklikdən qısa müddət sonra bir nüsxə yaradılır.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>«{name}» düyməsi silinsin? Geri al ilə qaytarmaq olar.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>«{name}» səhifəsini və üzərindəki hər şeyi də sil</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Dəyişiklik saxlanıla bilmədi. Lövhə əvvəlki kimidir.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Təkrarla</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Bu səhifədə boş xana yoxdur. Heç nə yapışdırılmadı.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Səhifəyə köçür…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN-i dəyiş</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Cari PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Yeni PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Yeni PIN yenidən</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Yeni PIN 4–8 rəqəmdən ibarətdir.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>İki yeni PIN eyni deyil.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN dəyişdirildi.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Çox sayda yanlış PIN. {seconds} san sonra yenidən cəhd edin.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Redaktə rejimi {seconds} san sonra bitir</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Redaktə rejimində qal</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Şəbəkə ölçüsü</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Sətirlər</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Açdığı səhifə</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Yeni səhifə</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Səhifənin adı</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Dinlə</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Qovluq özünün olduğu səhifəni aça bilməz.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Bu səhifə artıq yoxdur.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Bu düymə «{name}» səhifəsini açmadıqda ora başqa heç nə aparmır.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Danışanın cinsi</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Təyin edilməyib</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Qadın</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Kişi</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» yeni profil kimi idxal edilsin?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Lövhəni çap et</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Bütün səhifələr</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Göstərilən səhifə</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kağız</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Xanalar ekrandakı kimi</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Hər səhifə bir vərəqdə</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, vərəq {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Lövhə PDF kimi saxlanıldı</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Lövhəni çap etmək mümkün olmadı</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>İstifadə hesabatı</translation>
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
        <translation>Hamısı</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Ən çox işlənən sözlər</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Gündəlik sözlər</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Ana səhifədən: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Lövhənin heç işlənməmiş sözləri</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ixrac et</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Jurnalı təmizlə</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Bu profilin istifadə jurnalı təmizlənsin? Bunu geri qaytarmaq olmaz.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>İstifadə jurnalı təmizləndi</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Gizli rejim aktivdir: sözlər qeydə alınmır.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Bu dövrdə söz yoxdur.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Son mesajlar</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>İfadə kimi saxla</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>İfadələrinizə saxlanıldı</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>İfadəni redaktə et</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Yuxarı köçür</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Aşağı köçür</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skan sırası</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Əvvəl sətirlər, sonra elementlər</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Hər dəfə bir element</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Seçimdən sonra fasilə</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Skanı açarın ilk basılışında başlat</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Göstəricini saxlayaraq seçim</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Söndürülüb</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Yaxşı görünən vurğu</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Bu dil kompüterin klaviaturası və onun daxiletmə üsulu ilə yazılır.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Boşluq</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Geri sil</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Bulud serveri…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Layihə ünvanı</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Açıq açar</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Heç bir bulud serveri qurulmayıb.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Ünvan https:// ilə başlamalıdır (http:// yalnız bu kompüter üçün).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server cavab vermir.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Bu, Kalvo üçün bulud serveri deyil və ya açar yanlışdır.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Kodla aç…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Paylaşım kodu 8 hərf və rəqəmdən ibarətdir.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Bu kodla heç bir nüsxə yoxdur.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Yeni paylaşım kodu</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>“{name}” nüsxəsi buluddan silinsin? Onun paylaşım kodu artıq işləməyəcək.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Hamısı</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kateqoriya</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Hərf düymələrinin sırası</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Əlifba sırası ilə</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Ən çox işlənənlər əvvəl</translation>
    </message>
</context>
</TS>
