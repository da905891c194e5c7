<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Достъпност</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Добави фраза</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Карта</translation>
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
        <translation>Привлечи внимание</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Извинете!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Обмен на табла (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Надпис</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Текст за изговаряне</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Избери символ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Изчисти изречението</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Важно</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Предмет</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Хора</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Въпрос</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Общуване</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Създай</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Изтрий последната дума</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Безплатно завинаги</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>подкрепи сега</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Редактирай бутона</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим на редактиране</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Въведи PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Изход от режима на редактиране</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профилът е експортиран</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Експортирай профила</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>От галерията</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Покажи едро</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Скрий бутона</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Скритите бутони запазват мястото си, така че нищо не се размества.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профилът е импортиран</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Импортирането не успя</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Импортирай профил</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Напиши съобщение…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Това устройство няма глас за този език. Можеш да инсталираш такъв от системните настройки.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Търси език</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Менютата са на английски, картите са преведени.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Нов профил</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Експортирай табло (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Таблото е експортирано</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Импортирай табло (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Таблото е импортирано като нов профил</translation>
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
        <translation>1. Докосвай символите – те се изговарят и се събират горе.
2. Докосни лентата с изречението, за да се изговори цялото.
3. Режим на редактиране (иконата с катинар, PIN 7096): променяй бутони, добавяй снимки, управлявай профили.
4. Всичко работи офлайн – синхронизирането с облака не е задължително.

Kalvo AAC е безплатен завинаги.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Да поговорим!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Добре дошли в Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Отвори папката</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Реши задачата: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>За възрастни</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Още няма фрази. Запази изречения, които казваш често – с едно докосване те се изговарят.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Моите фрази</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Пази режима на редактиране от случайни промени</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Име на профила</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Премахни символа</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Търси символи</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Време за задържане</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звукови подсказки</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (без учене от думите ми)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Височина на гласа</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Скорост на сканиране</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканиране с превключватели</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Редовете се осветяват един след друг. Интервал = напред, Enter = избор. Външните превключватели действат като тези клавиши.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Показвай надписи под символите</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Изговаряй всяка дума веднага</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Скорост на говора</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Глас</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код за споделяне</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Покажи отново</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Изговори изречението</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронизирането завърши</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Имейл</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхронизирането не успя</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Изтегли запазени копия</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Качи този профил</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Акаунт: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Изход</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Създай акаунт</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Синхронизиране с облака (по избор)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Какво искаш да добавиш?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Грешен PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Изтрий профила</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Да се изтрие ли профилът „{name}“ заедно с таблото и фразите му? Запазва се копие от него.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Като нов профил</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Файлът съдържа „{name}“, който вече е тук. Искаш ли да го импортираш като нов профил, или да замениш съществуващия с него? Съществуващият първо се запазва като копие.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Този профил вече е тук</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Последният профил не може да бъде изтрит.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профилът е изтрит</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Преименувай профила</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Възстанови</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Да се замени ли „{name}“ със запазеното копие от {time}? Текущото състояние първо се запазва като копие, така че това може да бъде отменено.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Копието е възстановено</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Възстановяването не успя</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Бутони: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Запазени копия</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Още няма запазени копия. Копие се създава малко след всяка промяна.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Да се изтрие ли бутонът „{name}“? С „Отмяна“ се връща обратно.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Изтрий и страницата „{name}“ с всичко на нея</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Промяната не можа да се запази. Таблото е както преди.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Отмяна</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Повтори</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>На тази страница няма свободно поле. Нищо не е поставено.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Премести на страница…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Смяна на PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Текущ PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Нов PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Нов PIN отново</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Новият PIN има от 4 до 8 цифри.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Двата нови PIN не съвпадат.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN кодът е сменен.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Твърде много грешни PIN. Опитайте отново след {seconds} с.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Режимът на редактиране свършва след {seconds} с</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Остани в режим на редактиране</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Размер на мрежата</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Редове</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Колони</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Отваря страницата</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Нова страница</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Име на страницата</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Чуй</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Папка не може да отваря страницата, на която се намира.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Тази страница вече не съществува.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Щом този бутон спре да отваря страницата „{name}“, нищо друго няма да води до нея.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Пол на говорещия</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Не е зададен</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Женски</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Мъжки</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Да се импортира ли „{name}“ като нов профил?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Отпечатай таблото</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Всички страници</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Показаната страница</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Хартия</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Полета като на екрана</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Всяка страница на един лист</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, лист {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Таблото е запазено като PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Таблото не можа да бъде отпечатано</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Отчет за използването</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 дни</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 дни</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Всичко</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Най-използвани думи</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Думи на ден</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>От началната страница: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Думи от таблото, които не са използвани</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Експортирай CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Изчисти дневника</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Да се изчисти ли дневникът на използването на този профил? Това не може да бъде отменено.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Дневникът на използването е изчистен</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Режимът „инкогнито“ е включен: думите не се записват.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Няма думи за този период.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Последни съобщения</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Запази като фраза</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Запазено във вашите фрази</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Редактирай фразата</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Премести нагоре</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Премести надолу</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ред на сканиране</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Първо редове, после елементи</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>По един елемент</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Пауза след избор</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Започване на сканирането с първото натискане на превключвателя</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Избор със задържане на показалеца</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Изключено</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Силно видимо открояване</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Този език се въвежда с клавиатурата на компютъра и нейния метод за въвеждане.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Интервал</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Изтриване назад</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Облачен сървър…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Адрес на проекта</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Публичен ключ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Няма настроен облачен сървър.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Адресът трябва да започва с https:// (http:// само за този компютър).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Сървърът не отговаря.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Това не е облачен сървър за Kalvo или ключът е грешен.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Отвори с код…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Кодът за споделяне има 8 букви и цифри.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Няма копие с този код.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Нов код за споделяне</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Да се изтрие ли копието „{name}“ от облака? Кодът му за споделяне ще спре да работи.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ред на клавишите с букви</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>По азбучен ред</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Първо най-често използваните</translation>
    </message>
</context>
</TS>
