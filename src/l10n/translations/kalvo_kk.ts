<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Арнайы мүмкіндіктер</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Қосу</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Сөйлем қосу</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Карточка</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Қалта</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Назар аудару</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Кешіріңіз!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Тақта алмасу (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Түс</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Атау</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Айтылатын мәтін</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Символ таңдау</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Сөйлемді тазалау</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Сипаттама</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Қалта</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Маңызды</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Зат</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Адамдар</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Орын</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Сұрақ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Қарым-қатынас</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Әрекет</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Жасау</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Жою</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Соңғы сөзді жою</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Құжаттама</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Әрқашан тегін</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>қазір қолдау көрсету</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Түймені өңдеу</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Өңдеу режимі</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN кодты енгізіңіз</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Өңдеу режимінен шығу</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профиль экспортталды</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Профильді экспорттау</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Галереядан</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Үлкен көрсету</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Басты бет</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Түймені жасыру</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Жасырын түймелер орнында қалады, ештеңе жылжымайды.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профиль импортталды</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Импорт сәтсіз аяқталды</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Профильді импорттау</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Хабарламаңызды жазыңыз…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Пернетақта</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Бұл құрылғыда осы тілге арналған дауыс жоқ. Оны жүйе параметрлерінен орнатуға болады.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Тіл іздеу</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Мәзір ағылшын тілінде; карточкалар аударылған.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Жаңа профиль</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Тақтаны экспорттау (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Тақта экспортталды</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Тақтаны импорттау (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Тақта жаңа профиль ретінде импортталды</translation>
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
        <translation>1. Символдарды түртіңіз – олар айтылады және жоғарыда жиналады.
2. Бүкіл сөйлемді айту үшін сөйлем жолағын түртіңіз.
3. Өңдеу режимі (құлып белгішесі, PIN 7096): түймелерді өзгертіңіз, фото қосыңыз, профильдерді басқарыңыз.
4. Бәрі интернетсіз жұмыс істейді – бұлттық синхрондау міндетті емес.

Kalvo AAC әрқашан тегін.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Сөйлесейік!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC-ке қош келдіңіз</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Қалтаны ашу</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Келесі бет</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Алдыңғы бет</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Есептеп көріңіз: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Ересектерге арналған</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Әзірге сөйлем жоқ. Жиі айтатын сөйлемдеріңізді қосыңыз — бір түртсеңіз, айтылады.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Менің сөйлемдерім</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Өңдеу режимін кездейсоқ өзгерістерден қорғайды</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Профиль атауы</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профильдер</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Символды алып тастау</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сақтау</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Символ іздеу</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Параметрлер</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Басып тұру уақыты</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Дыбыстық белгілер</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (сөздерімнен үйренбеу)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Тіл</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Дауыс биіктігі</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Сканерлеу жылдамдығы</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сыртқы түймемен сканерлеу</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Жолдар кезекпен ерекшеленеді. Бос орын = келесі, Enter = таңдау. Сыртқы түймелер осы пернелер сияқты жұмыс істейді.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Символдар астында атауын көрсету</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Әр сөзді бірден айту</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Сөйлеу жылдамдығы</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Дауыс</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Бөлісу коды</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Қайта көрсету</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Сөйлемді айту</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхрондау аяқталды</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Электрондық пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхрондау сәтсіз аяқталды</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Құпиясөз</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Көшірмелерді жүктеп алу</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Бұл профильді жүктеп салу</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} ретінде кірдіңіз</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Кіру</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Шығу</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Тіркелгі жасау</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Бұлттық синхрондау (міндетті емес)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Не қосқыңыз келеді?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN код қате</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Профильді жою</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>«{name}» профилін тақтасы және сөйлемдерімен бірге жою керек пе? Оның көшірмесі сақталады.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Жаңа профиль ретінде</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Файлдағы «{name}» профилі мұнда бұрыннан бар. Оны жаңа профиль ретінде импорттайсыз ба, әлде бар профильді онымен ауыстырасыз ба? Алдымен бар профильдің көшірмесі сақталады.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Бұл профиль мұнда бұрыннан бар</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ауыстыру</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Соңғы профильді жоюға болмайды.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профиль жойылды</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Профиль атауын өзгерту</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Қалпына келтіру</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» профилін {time} кезіндегі көшірмемен ауыстыру керек пе? Алдымен қазіргі күйдің көшірмесі сақталады, сондықтан мұны кері қайтаруға болады.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Көшірме қалпына келтірілді</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Қалпына келтіру сәтсіз аяқталды</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Түймелер: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Көшірмелер</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Әзірге көшірме жоқ. Әр өзгерістен кейін көп ұзамай көшірме жасалады.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>«{name}» түймесі жойылсын ба? Болдырмау оны қайтарады.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>«{name}» бетін де ондағы бәрімен бірге жою</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Өзгерісті сақтау мүмкін болмады. Тақта бұрынғыдай.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Болдырмау</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Қайталау</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Бұл бетте бос ұя жоқ. Ештеңе қойылмады.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Бетке жылжыту…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN кодты өзгерту</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Қазіргі PIN код</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Жаңа PIN код</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Жаңа PIN кодты қайталау</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Жаңа PIN код 4–8 цифрдан тұрады.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Екі жаңа PIN код бірдей емес.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN код өзгертілді.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Қате PIN код тым көп. {seconds} с кейін қайталап көріңіз.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Өңдеу режимі {seconds} с кейін аяқталады</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Өңдеу режимінде қалу</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Тор өлшемі</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Жолдар</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Бағандар</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ашатын беті</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Жаңа бет</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Беттің атауы</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Тыңдау</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Қалта өзі тұрған бетті аша алмайды.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ол бет енді жоқ.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Бұл түйме «{name}» бетін ашпаған соң, онда басқа ештеңе апармайды.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Сөйлеушінің жынысы</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Көрсетілмеген</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Әйел</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Ер</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» жаңа профиль ретінде импортталсын ба?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Тақтаны басып шығару</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Барлық беттер</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Көрсетілген бет</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Қағаз</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Ұяшықтар экрандағыдай</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Әр бет бір параққа</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, {sheet}-парақ</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Тақта PDF ретінде сақталды</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Тақтаны басып шығару мүмкін болмады</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Қолдану есебі</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 күн</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 күн</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Барлығы</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Ең жиі қолданылған сөздер</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Күніне сөз</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Басты беттен: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Тақтаның ешқашан қолданылмаған сөздері</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV экспорттау</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Журналды тазалау</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Осы профильдің қолдану журналын тазалау керек пе? Бұны қайтару мүмкін емес.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Қолдану журналы тазаланды</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Инкогнито режимі қосулы: сөздер жазылмайды.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Бұл кезеңде сөз жоқ.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Соңғы хабарлар</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Сөйлем ретінде сақтау</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Сөйлемдеріңізге сақталды</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Сөйлемді өзгерту</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Жоғары жылжыту</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Төмен жылжыту</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Артқа</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Сканерлеу реті</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Алдымен жолдар, сосын элементтер</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Бір-бір элементтен</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Таңдаудан кейін үзіліс</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Сканерлеуді батырманың алғашқы басылуынан бастау</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Меңзерді ұстап тұрып таңдау</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Өшірулі</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Анық көрінетін ерекшелеу</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Бұл тіл компьютер пернетақтасымен және оның енгізу әдісімен жазылады.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Бос орын</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Өшіру</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Бұлт сервері…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Жоба мекенжайы</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Ашық кілт</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Бұлт сервері бапталмаған.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Мекенжай https:// деп басталуы керек (http:// тек осы компьютер үшін).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Сервер жауап бермейді.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Бұл Kalvo үшін бұлт сервері емес немесе кілт қате.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Код арқылы ашу…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Бөлісу коды 8 әріп пен цифрдан тұрады.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Бұл коды бар көшірме жоқ.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Жаңа бөлісу коды</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>«{name}» көшірмесі бұлттан жойылсын ба? Оның бөлісу коды енді жұмыс істемейді.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Барлығы</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Санат</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Әріп пернелерінің реті</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Әліпби бойынша</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Ең жиі қолданылатындары алдымен</translation>
    </message>
</context>
</TS>
