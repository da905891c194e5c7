<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Спецыяльныя магчымасці</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Дадаць</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Дадаць фразу</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Картка</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Прыцягнуць увагу</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Прабачце!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Абмен дошкамі (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Колер</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Подпіс</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Тэкст для агучвання</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасаваць</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Выбраць сімвал</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Ачысціць сказ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Апісанне</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Важнае</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Прадмет</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Людзі</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Размяшчэнне</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Пытанне</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Зносіны</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Дзеянне</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Стварыць</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Выдаліць</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Выдаліць апошняе слова</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Дакументацыя</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Бясплатна назаўсёды</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>падтрымаць зараз</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Рэдагаваць кнопку</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Рэжым рэдагавання</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Увядзі PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Выйсці з рэжыму рэдагавання</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профіль экспартаваны</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Экспартаваць профіль</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>З галерэі</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Паказаць буйна</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Галоўная</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Схаваць кнопку</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Схаваныя кнопкі застаюцца на сваім месцы — нічога не зрушваецца.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профіль імпартаваны</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Не ўдалося імпартаваць</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Імпартаваць профіль</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Напішы паведамленне…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавіятура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>На гэтай прыладзе няма голасу для гэтай мовы. Яго можна ўсталяваць у наладах сістэмы.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Пошук мовы</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Меню на англійскай, карткі перакладзены.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Новы профіль</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Экспартаваць дошку (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Дошка экспартавана</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Імпартаваць дошку (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Дошка імпартавана як новы профіль</translation>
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
        <translation>1. Націскай на сімвалы — яны агучваюцца і збіраюцца ўверсе.
2. Націсні на радок сказа, каб агучыць увесь сказ.
3. Рэжым рэдагавання (значок замка, PIN 7096): змяняй кнопкі, дадавай фота, кіруй профілямі.
4. Усё працуе без інтэрнэту — сінхранізацыя з воблакам неабавязковая.

Kalvo AAC заўсёды будзе бясплатным.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Давай пагаворым!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Вітаем у Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Адкрыць папку</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Наступная старонка</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Папярэдняя старонка</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Вырашы прыклад: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Для дарослых</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Фраз пакуль няма. Захавай фразы, якія часта кажаш, — адзін націск, і яны прагучаць.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Мае фразы</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Абараняе рэжым рэдагавання ад выпадковых змен</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Назва профілю</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профілі</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Прыбраць сімвал</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Захаваць</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Пошук сімвалаў</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налады</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Час утрымання</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Гукавыя падказкі</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Інкогніта (не вучыцца на маіх словах)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Вышыня голасу</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Хуткасць сканавання</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканаванне перамыкачамі</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Радкі падсвечваюцца па чарзе. Прабел = далей, Enter = выбраць. Знешнія кнопкі дзейнічаюць як гэтыя клавішы.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Паказваць подпісы пад сімваламі</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Адразу агучваць кожнае слова</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Хуткасць маўлення</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Голас</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код для абмену</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Паказаць зноў</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Агучыць сказ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Сінхранізацыя завершана</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Эл. пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Памылка сінхранізацыі</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Спампаваць захаваныя копіі</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Адправіць гэты профіль у воблака</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Уваход выкананы: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Увайсці</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Выйсці</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Стварыць уліковы запіс</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Сінхранізацыя з воблакам (неабавязкова)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Што ты хочаш дадаць?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Няправільны PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Выдаліць профіль</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Выдаліць профіль «{name}» разам з дошкай і фразамі? Яго захаваная копія застанецца.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Як новы профіль</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Файл змяшчае «{name}», а такі профіль тут ужо ёсць. Імпартаваць яго як новы профіль ці замяніць ім існы? Існы профіль спачатку захоўваецца як копія.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Гэты профіль тут ужо ёсць</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Замяніць</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Апошні профіль нельга выдаліць.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профіль выдалены</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Перайменаваць профіль</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Аднавіць</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Замяніць «{name}» захаванай копіяй ад {time}? Цяперашні стан спачатку захоўваецца як копія, таму гэта можна адмяніць.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Копія адноўлена</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Не ўдалося аднавіць</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Кнопкі: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Захаваныя копіі</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Захаваных копій пакуль няма. Копія ствараецца неўзабаве пасля кожнай змены.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Выдаліць кнопку «{name}»? Адмена верне яе.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Выдаліць таксама старонку «{name}» з усім, што на ёй</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Не ўдалося захаваць змяненне. Дошка засталася як была.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Адмяніць</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Паўтарыць</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>На гэтай старонцы няма вольнай ячэйкі. Нічога не ўстаўлена.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Перамясціць на старонку…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Змяніць PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Цяперашні PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Новы PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Новы PIN яшчэ раз</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Новы PIN мае ад 4 да 8 лічбаў.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Два новыя PIN не супадаюць.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN зменены.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Занадта шмат няправільных PIN. Паспрабуйце праз {seconds} с.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Рэжым рэдагавання скончыцца праз {seconds} с</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Застацца ў рэжыме рэдагавання</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Памер сеткі</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Радкі</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Слупкі</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Адкрывае старонку</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Новая старонка</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Назва старонкі</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Праслухаць</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Папка не можа адкрываць старонку, на якой яна знаходзіцца.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Гэтай старонкі больш няма.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Калі гэтая кнопка не адкрывае старонку «{name}», туды больш нішто не вядзе.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Пол таго, хто гаворыць</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Не зададзены</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Жаночы</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Мужчынскі</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Імпартаваць «{name}» як новы профіль?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Надрукаваць дошку</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Усе старонкі</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Адкрытая старонка</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Папера</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Клеткі як на экране</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Кожная старонка на адным аркушы</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, аркуш {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Дошка захавана ў PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Не ўдалося надрукаваць дошку</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Справаздача пра выкарыстанне</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 дзён</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 дзён</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Увесь час</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Самыя частыя словы</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Слоў у дзень</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>З галоўнай старонкі: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Словы дошкі, якія не выкарыстоўваліся</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Экспарт у CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Ачысціць журнал</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Ачысціць журнал выкарыстання гэтага профілю? Гэта дзеянне нельга адмяніць.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Журнал выкарыстання ачышчаны</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Рэжым інкогніта ўключаны: словы не запісваюцца.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>За гэты перыяд слоў няма.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Апошнія паведамленні</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Захаваць як фразу</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Захавана ў вашых фразах</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Змяніць фразу</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Перамясціць вышэй</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Перамясціць ніжэй</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Парадак сканавання</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Спачатку радкі, потым элементы</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Па адным элеменце</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Паўза пасля выбару</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Пачынаць сканаванне з першага націску кнопкі</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Выбар затрымкай указальніка</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Добра заўважнае падсвятленне</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Гэтую мову ўводзяць з клавіятуры камп’ютара праз яе метад уводу.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Прабел</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Выдаліць</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Воблачны сервер…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Адрас праекта</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Адкрыты ключ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Воблачны сервер не настроены.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Адрас мусіць пачынацца з https:// (http:// толькі для гэтага камп’ютара).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Сервер не адказвае.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Гэта не воблачны сервер для Kalvo, або ключ няправільны.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Адкрыць па кодзе…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Код для абмену мае 8 літар і лічбаў.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Няма копіі з гэтым кодам.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Новы код для абмену</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Выдаліць копію «{name}» з воблака? Яе код для абмену перастане працаваць.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Усе</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Катэгорыя</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Парадак клавіш з літарамі</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Па алфавіце</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Спачатку найчасцейшыя</translation>
    </message>
</context>
</TS>
