<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Хүртээмж</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Нэмэх</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Хэллэг нэмэх</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Карт</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Хавтас</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Анхаарал татах</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Уучлаарай!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Самбар солилцох (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Өнгө</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Шошго</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Хэлэх текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Цуцлах</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Тэмдэг сонгох</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Өгүүлбэрийг арилгах</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Тодотгол</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Хавтас</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Чухал</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Юм</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Хүмүүс</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Байршил</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Асуулт</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Харилцаа</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Үйлдэл</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Үүсгэх</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Устгах</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Сүүлийн үгийг устгах</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Гарын авлага</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Үүрд үнэгүй</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>одоо дэмжих</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Товчийг засах</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Засах горим</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN кодоо оруулна уу</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Засах горимоос гарах</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профайл экспортлогдлоо</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Профайл экспортлох</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Галерейгаас</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Томоор харуулах</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Нүүр хуудас</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Товчийг нуух</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Нуусан товчнууд байраа хадгална, юу ч шилжихгүй.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профайл импортлогдлоо</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Импорт амжилтгүй боллоо</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Профайл импортлох</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Зурвасаа бичнэ үү…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Гар</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Энэ төхөөрөмжид энэ хэлний дуу хоолой алга. Системийн тохиргооноос суулгаж болно.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Хэл хайх</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Цэс англиар харагдана; картууд орчуулагдсан.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Шинэ профайл</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Самбар экспортлох (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Самбар экспортлогдлоо</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Самбар импортлох (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Самбар шинэ профайл болж импортлогдлоо</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>За</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Тэмдэг дээр дарахад дуугарч, дээд хэсэгт цугларна.
2. Өгүүлбэрийн мөрөн дээр дарвал бүтэн өгүүлбэрийг хэлнэ.
3. Засах горим (цоожны дүрс, PIN 7096): товч өөрчлөх, зураг нэмэх, профайл удирдах.
4. Бүх зүйл интернэтгүй ажиллана – үүлэн синхрончлол заавал биш.

Kalvo AAC үүрд үнэгүй.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ярилцъя!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC-д тавтай морил</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Хавтас нээх</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Дараагийн хуудас</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Өмнөх хуудас</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Бодно уу: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Томчуудад</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Хэллэг алга байна. Байнга хэрэглэдэг өгүүлбэрээ нэмээрэй — нэг дарахад хэлнэ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Миний хэллэгүүд</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Засах горимыг санамсаргүй өөрчлөлтөөс хамгаална</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Профайлын нэр</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профайлууд</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Тэмдгийг хасах</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Хадгалах</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Тэмдэг хайх</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Тохиргоо</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Дарж байх хугацаа</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Дуут дохио</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Нууц горим (миний үгнээс суралцахгүй)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Хэл</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Дууны өндөр</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Скан хийх хурд</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Товчоор скан хийх</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Мөрүүд ээлжлэн тодорно. Space = дараах, Enter = сонгох. Гадны товчлуурууд эдгээр товч шиг ажиллана.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Тэмдгийн доор шошго харуулах</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Үг бүрийг шууд хэлэх</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Ярианы хурд</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Дуу хоолой</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Хуваалцах код</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Дахин харуулах</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Өгүүлбэрийг хэлэх</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхрончлол дууслаа</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Имэйл</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхрончлол амжилтгүй</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Нууц үг</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Хуулбаруудыг татах</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Энэ профайлыг байршуулах</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} хаягаар нэвтэрсэн</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Нэвтрэх</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Гарах</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Бүртгэл үүсгэх</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Үүлэн синхрончлол (заавал биш)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Юу нэмэх вэ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN буруу байна</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Профайл устгах</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>«{name}» профайлыг самбар, хэллэгүүдтэй нь хамт устгах уу? Түүний хуулбар хадгалагдана.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Шинэ профайл болгож</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Файлд «{name}» байгаа бөгөөд энэ нь энд аль хэдийн байна. Үүнийг шинэ профайл болгож импортлох уу, эсвэл одоогийнхыг үүгээр солих уу? Одоогийнх эхлээд хуулбар болж хадгалагдана.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Энэ профайл энд аль хэдийн байна</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Солих</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Сүүлийн профайлыг устгах боломжгүй.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профайл устгагдлаа</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Профайлын нэрийг өөрчлөх</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Сэргээх</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» профайлыг {time} үеийн хуулбараар солих уу? Одоогийн төлөв эхлээд хуулбар болж хадгалагдах тул үүнийг буцаах боломжтой.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Хуулбар сэргээгдлээ</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Сэргээж чадсангүй</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Товчнууд: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Хуулбарууд</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Хуулбар алга байна. Өөрчлөлт бүрийн дараа удалгүй нэг хуулбар хийгдэнэ.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>«{name}» товчийг устгах уу? Буцаах нь түүнийг сэргээнэ.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>«{name}» хуудсыг дээрх бүх зүйлтэй нь хамт устгах</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Өөрчлөлтийг хадгалж чадсангүй. Самбар хэвээрээ байна.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Буцаах</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Дахин хийх</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Энэ хуудсанд сул нүд алга. Юу ч буулгасангүй.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Хуудас руу зөөх…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN солих</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Одоогийн PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Шинэ PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Шинэ PIN дахин</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Шинэ PIN 4–8 оронтой тоо байна.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Хоёр шинэ PIN ижил биш байна.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN солигдлоо.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Буруу PIN хэт олон удаа. {seconds} с дараа дахин оролдоно уу.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Засах горим {seconds} с дараа дуусна</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Засах горимд үлдэх</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Торын хэмжээ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Мөр</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Багана</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Нээх хуудас</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Шинэ хуудас</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Хуудасны нэр</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Сонсох</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Хавтас өөрийнхөө байгаа хуудсыг нээж чадахгүй.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Тэр хуудас байхгүй болсон.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Энэ товч «{name}» хуудсыг нээхээ болимогц тийш өөр юу ч хөтлөхгүй.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Ярьж буй хүний хүйс</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Тохируулаагүй</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Эмэгтэй</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Эрэгтэй</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}»-ийг шинэ профайл болгож импортлох уу?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Самбарыг хэвлэх</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Бүх хуудас</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Харуулж буй хуудас</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Цаас</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Нүднүүд дэлгэц дээрх шиг</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Хуудас бүрийг нэг хуудас цаасан дээр</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, {sheet}-р хуудас</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Самбарыг PDF болгон хадгаллаа</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Самбарыг хэвлэж чадсангүй</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Ашиглалтын тайлан</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 хоног</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 хоног</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Бүгд</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Хамгийн их хэрэглэсэн үгс</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Өдөрт ногдох үг</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Нүүр хуудаснаас: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Самбарын хэзээ ч хэрэглээгүй үгс</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV экспортлох</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Бүртгэлийг цэвэрлэх</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Энэ профайлын ашиглалтын бүртгэлийг цэвэрлэх үү? Үүнийг буцаах боломжгүй.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Ашиглалтын бүртгэлийг цэвэрлэлээ</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Нууц горим асаалттай: үгсийг бүртгэхгүй.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Энэ хугацаанд үг алга.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Сүүлийн мессежүүд</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Хэллэг болгон хадгалах</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Таны хэллэгүүдэд хадгалагдлаа</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Хэллэг засах</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Дээш зөөх</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Доош зөөх</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Буцах</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Скан хийх дараалал</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Эхлээд мөр, дараа нь зүйлс</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Нэг нэгээр</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Сонголтын дараах завсарлага</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Скан хийхийг товчлуурын анхны даралтаар эхлүүлэх</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Заагчийг барьж сонгох</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Унтраалттай</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Тод харагдах тодруулга</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Энэ хэлийг компьютерын гар болон түүний оруулах аргаар бичдэг.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Зай</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Арилгах</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Үүлэн сервер…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Төслийн хаяг</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Нийтийн түлхүүр</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Үүлэн сервер тохируулаагүй байна.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Хаяг https://-ээр эхлэх ёстой (http:// зөвхөн энэ компьютерт).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Сервер хариу өгөхгүй байна.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Энэ нь Kalvo-ийн үүлэн сервер биш, эсвэл түлхүүр буруу байна.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Кодоор нээх…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Хуваалцах код 8 үсэг, тооноос бүрдэнэ.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Энэ кодтой хуулбар алга.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Шинэ хуваалцах код</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>“{name}” хуулбарыг үүлнээс устгах уу? Түүний хуваалцах код ажиллахаа болино.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Бүгд</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Ангилал</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Үсгийн товчлууруудын дараалал</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Цагаан толгойн дарааллаар</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Хамгийн их хэрэглэгддэгийг эхэнд</translation>
    </message>
</context>
</TS>
