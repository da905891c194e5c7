<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Додати фразу</translation>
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
        <translation>Привернути увагу</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Перепрошую!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Обмін дошками (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Підпис</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Текст для озвучення</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Вибрати символ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Очистити речення</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Важливе</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Предмет</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Розташування</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Спілкування</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Видалити останнє слово</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документація</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Безкоштовно назавжди</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>підтримати зараз</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Редагувати кнопку</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим редагування</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Введи PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Вийти з режиму редагування</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профіль експортовано</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Експортувати профіль</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>З галереї</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Показати великим шрифтом</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Сховати кнопку</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Сховані кнопки залишаються на своєму місці — нічого не зсувається.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профіль імпортовано</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Не вдалося імпортувати</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Імпортувати профіль</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Напиши повідомлення…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>На цьому пристрої немає голосу для цієї мови. Його можна встановити в налаштуваннях системи.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Пошук мови</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Меню англійською, картки перекладено.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Новий профіль</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Експортувати дошку (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Дошку експортовано</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Імпортувати дошку (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Дошку імпортовано як новий профіль</translation>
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
        <translation>1. Торкайся символів — вони озвучуються і збираються вгорі.
2. Торкнися рядка речення, щоб озвучити все речення.
3. Режим редагування (значок замка, PIN 7096): змінюй кнопки, додавай фото, керуй профілями.
4. Усе працює без інтернету — синхронізація з хмарою необов’язкова.

Kalvo AAC завжди буде безкоштовним.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Поговорімо!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Вітаємо в Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Відкрити папку</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Розв’яжи приклад: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Для дорослих</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Фраз поки немає. Збережи фрази, які часто кажеш, — одним дотиком їх буде озвучено.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Мої фрази</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Захищає режим редагування від випадкових змін</translation>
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
        <translation>Прибрати символ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Пошук символів</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Час утримання</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звукові підказки</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Інкогніто (не вчитися з моїх слів)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Висота голосу</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Швидкість сканування</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканування перемикачами</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Рядки підсвічуються по черзі. Пробіл = далі, Enter = вибрати. Зовнішні кнопки діють як ці клавіші.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Показувати підписи під символами</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Одразу озвучувати кожне слово</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Швидкість мовлення</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код для поширення</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Показати знову</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Озвучити речення</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронізацію завершено</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Помилка синхронізації</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Завантажити збережені копії</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Надіслати цей профіль у хмару</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Вхід виконано: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Увійти</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Вийти</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Створити обліковий запис</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Синхронізація з хмарою (необов’язково)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Що ти хочеш додати?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Неправильний PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Видалити профіль</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Видалити профіль «{name}» разом із дошкою та фразами? Його збережена копія залишиться.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Як новий профіль</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Файл містить «{name}», а такий профіль тут уже є. Імпортувати його як новий профіль чи замінити ним наявний? Наявний спочатку зберігається як копія.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Цей профіль тут уже є</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Останній профіль не можна видалити.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профіль видалено</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Перейменувати профіль</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Замінити «{name}» збереженою копією від {time}? Поточний стан спочатку зберігається як копія, тож це можна скасувати.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Копію відновлено</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Не вдалося відновити</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Кнопки: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Збережені копії</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Збережених копій поки немає. Копія створюється невдовзі після кожної зміни.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Видалити кнопку «{name}»? Скасування поверне її.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Видалити також сторінку «{name}» з усім, що на ній</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Не вдалося зберегти зміну. Дошка залишилася як була.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Скасувати дію</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>На цій сторінці немає вільної клітинки. Нічого не вставлено.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Перемістити на сторінку…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Змінити PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Поточний PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Новий PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Новий PIN ще раз</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Новий PIN має від 4 до 8 цифр.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Два нові PIN не збігаються.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN змінено.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Забагато неправильних PIN. Спробуйте знову через {seconds} с.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Режим редагування закінчиться через {seconds} с</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Залишитися в режимі редагування</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Розмір сітки</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Відкриває сторінку</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Нова сторінка</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Назва сторінки</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Прослухати</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Папка не може відкривати сторінку, на якій вона розташована.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Цієї сторінки більше немає.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Коли ця кнопка перестане відкривати сторінку «{name}», туди більше ніщо не вестиме.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Стать мовця</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Не вказано</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Жіноча</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Чоловіча</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Імпортувати «{name}» як новий профіль?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Надрукувати дошку</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Усі сторінки</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Відкрита сторінка</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Папір</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Клітинки як на екрані</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Кожна сторінка на одному аркуші</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, аркуш {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Дошку збережено як PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Не вдалося надрукувати дошку</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Звіт про використання</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 днів</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 днів</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Увесь час</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Найчастіші слова</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Слів на день</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>З головної сторінки: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Слова дошки, які не використовувалися</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Експорт у CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Очистити журнал</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Очистити журнал використання цього профілю? Цю дію не можна скасувати.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Журнал використання очищено</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Режим інкогніто увімкнено: слова не записуються.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>За цей період слів немає.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Останні повідомлення</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Зберегти як фразу</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Збережено у ваших фразах</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Змінити фразу</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Перемістити вище</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Перемістити нижче</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Порядок сканування</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Спершу рядки, потім елементи</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>По одному елементу</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Пауза після вибору</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Починати сканування з першого натискання кнопки</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Вибір затримкою вказівника</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Добре помітне підсвічування</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Цю мову вводять із клавіатури комп’ютера через її метод введення.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Видалити</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Хмарний сервер…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Адреса проєкту</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Відкритий ключ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Хмарний сервер не налаштовано.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Адреса має починатися з https:// (http:// лише для цього комп’ютера).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Сервер не відповідає.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Це не хмарний сервер для Kalvo, або ключ неправильний.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Відкрити за кодом…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Код для поширення має 8 літер і цифр.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Немає копії з цим кодом.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Новий код для поширення</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Видалити копію «{name}» з хмари? Її код для поширення перестане працювати.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Порядок клавіш із літерами</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>За абеткою</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Спочатку найуживаніші</translation>
    </message>
</context>
</TS>
