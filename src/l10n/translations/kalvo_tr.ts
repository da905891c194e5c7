<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>İfade ekle</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Dikkat çek</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Bakar mısınız?</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Pano aktarımı (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Seslendirilecek metin</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Sembol seç</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Cümleyi temizle</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Niteleme</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Önemli</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Nesne</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Kişiler</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosyal</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Son kelimeyi sil</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Belgeler</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Her zaman ücretsiz</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>şimdi destek ol</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Düğmeyi düzenle</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Düzenleme modu</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN'i gir</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Düzenleme modundan çık</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil dışa aktarıldı</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profili dışa aktar</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galeriden</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Büyük göster</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Düğmeyi gizle</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Gizli düğmeler yerinde kalır, hiçbir şey kaymaz.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil içe aktarıldı</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>İçe aktarma başarısız</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profili içe aktar</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Mesajını yaz…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Bu cihazda bu dil için ses yok. Sistem ayarlarından bir ses yükleyebilirsin.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Dil ara</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menüler İngilizce görünür; kartlar çevrilmiştir.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Panoyu dışa aktar (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Pano dışa aktarıldı</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Panoyu içe aktar (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Pano yeni profil olarak içe aktarıldı</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Sembollere dokun – seslendirilir ve üstte toplanır.
2. Tüm cümleyi seslendirmek için cümle çubuğuna dokun.
3. Düzenleme modu (kilit simgesi, PIN 7096): düğmeleri değiştir, fotoğraf ekle, profilleri yönet.
4. Her şey çevrimdışı çalışır – bulut eşitleme isteğe bağlıdır.

Kalvo AAC her zaman ücretsizdir.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hadi konuşalım!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC'ye hoş geldin</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Lütfen çöz: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Yetişkinler için</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Henüz ifade yok. Sık kullandığın cümleleri ekle — tek dokunuşla seslendirilir.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>İfadelerim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Düzenleme modunu yanlışlıkla yapılan değişikliklere karşı korur</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profil adı</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Sembolü kaldır</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Sembol ara</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Basılı tutma süresi</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Sesli ipuçları</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Gizli mod (kelimelerimden öğrenme)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ses perdesi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Tarama hızı</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Anahtarla tarama</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Satırlar sırayla vurgulanır. Boşluk = sonraki, Enter = seç. Harici anahtarlar bu tuşlar gibi çalışır.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Sembollerin altında etiket göster</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Her kelimeyi hemen seslendir</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Konuşma hızı</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ses</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Paylaşım kodu</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Yeniden göster</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Cümleyi seslendir</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Eşitleme tamamlandı</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Eşitleme başarısız</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Yedekleri indir</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bu profili yükle</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} olarak giriş yapıldı</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Giriş yap</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hesap oluştur</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Bulut eşitleme (isteğe bağlı)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ne eklemek istiyorsun?</translation>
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
        <translation>“{name}” profili panosu ve ifadeleriyle birlikte silinsin mi? Profilin bir yedeği saklanır.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Yeni profil olarak</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Dosyada “{name}” var ve bu profil zaten burada. Yeni profil olarak içe aktarmak mı, yoksa mevcut profili bununla değiştirmek mi istiyorsun? Mevcut profilin önce yedeği alınır.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Bu profil zaten burada</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Son profil silinemez.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil silindi</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Profili yeniden adlandır</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}”, {time} tarihli yedekle değiştirilsin mi? Mevcut durumun önce yedeği alınır, bu yüzden bu işlem geri alınabilir.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Yedek geri yüklendi</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Geri yükleme başarısız</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Düğmeler: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Yedekler</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Henüz yedek yok. Her değişiklikten kısa süre sonra bir yedek alınır.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>“{name}” düğmesi silinsin mi? Geri al onu geri getirir.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>“{name}” sayfasını ve üzerindeki her şeyi de sil</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Değişiklik kaydedilemedi. Pano olduğu gibi duruyor.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Bu sayfada boş hücre yok. Hiçbir şey yapıştırılmadı.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Sayfaya taşı…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN’i değiştir</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Geçerli PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Yeni PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Yeni PIN tekrar</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Yeni PIN 4 ila 8 rakamdan oluşur.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>İki yeni PIN aynı değil.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN değiştirildi.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Çok fazla yanlış PIN. {seconds} sn sonra yeniden deneyin.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Düzenleme modu {seconds} sn sonra bitiyor</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Düzenleme modunda kal</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Izgara boyutu</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Satırlar</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Açtığı sayfa</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Yeni sayfa</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Sayfanın adı</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Dinle</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Bir klasör bulunduğu sayfayı açamaz.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>O sayfa artık yok.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Bu düğme “{name}” sayfasını açmadığında oraya başka hiçbir şey götürmez.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Konuşanın cinsiyeti</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Belirtilmedi</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Kadın</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Erkek</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” yeni profil olarak içe aktarılsın mı?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Panoyu yazdır</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Tüm sayfalar</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Gösterilen sayfa</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Hücreler ekrandaki gibi</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Her sayfa tek yaprağa</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, yaprak {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Pano PDF olarak kaydedildi</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Pano yazdırılamadı</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Kullanım raporu</translation>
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
        <translation>Tümü</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>En çok kullanılan sözcükler</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Günlük sözcük sayısı</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Ana sayfadan: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Panoda hiç kullanılmayan sözcükler</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Kaydı temizle</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Bu profilin kullanım kaydı temizlensin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Kullanım kaydı temizlendi</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Gizli mod açık: sözcükler kaydedilmiyor.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Bu dönemde sözcük yok.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Son mesajlar</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>İfade olarak kaydet</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>İfadelerine kaydedildi</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>İfadeyi düzenle</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Tarama sırası</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Önce satırlar, sonra öğeler</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Her seferinde bir öğe</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Seçimden sonra duraklama</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Taramayı ilk anahtar basışında başlat</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>İmleci bekleterek seçim</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Çok görünür vurgu</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Bu dil bilgisayarın klavyesi ve giriş yöntemiyle yazılır.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Boşluk</translation>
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
        <translation>Bulut sunucusu…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Proje adresi</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Genel anahtar</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ayarlanmış bir bulut sunucusu yok.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adres https:// ile başlamalıdır (http:// yalnızca bu bilgisayar için).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Sunucu yanıt vermiyor.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Bu, Kalvo için bir bulut sunucusu değil ya da anahtar yanlış.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Kodla aç…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Paylaşım kodu 8 harf ve rakamdan oluşur.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Bu koda sahip yedek yok.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Yeni paylaşım kodu</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>“{name}” yedeği buluttan silinsin mi? Paylaşım kodu artık çalışmayacak.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Harf tuşlarının sırası</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetik</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>En çok kullanılanlar önce</translation>
    </message>
</context>
</TS>
