<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Добавить фразу</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Карточка</translation>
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
        <translation>Привлечь внимание</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Извините!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Обмен досками (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Произносимый текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Выбрать символ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Очистить предложение</translation>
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
        <translation>Важное</translation>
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
        <translation>Положение</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Общение</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Удалить последнее слово</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Бесплатно навсегда</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>поддержать сейчас</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Изменить кнопку</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим редактирования</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Введи PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Выйти из режима редактирования</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профиль экспортирован</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Экспортировать профиль</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Из галереи</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Показать крупно</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Скрыть кнопку</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Скрытые кнопки сохраняют своё место — ничего не сдвигается.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профиль импортирован</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Не удалось импортировать</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Импортировать профиль</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Напиши сообщение…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>На этом устройстве нет голоса для этого языка. Его можно установить в настройках системы.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Поиск языка</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Меню на английском, карточки переведены.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Экспортировать доску (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Доска экспортирована</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Импортировать доску (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Доска импортирована как новый профиль</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Нажимай на символы — они озвучиваются и собираются вверху.
2. Нажми на строку предложения, чтобы озвучить его целиком.
3. Режим редактирования (значок замка, PIN 7096): меняй кнопки, добавляй фото, управляй профилями.
4. Всё работает без интернета — синхронизация с облаком необязательна.

Kalvo AAC всегда будет бесплатным.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Давай поговорим!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Добро пожаловать в Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Реши пример: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Для взрослых</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Фраз пока нет. Сохрани фразы, которые часто говоришь, — одно нажатие, и они прозвучат.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Мои фразы</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Защищает режим редактирования от случайных изменений</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Убрать символ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Поиск символов</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Время удержания</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звуковые подсказки</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (не учиться на моих словах)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Высота голоса</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Скорость сканирования</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканирование переключателями</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Строки подсвечиваются по очереди. Пробел = дальше, Enter = выбрать. Внешние кнопки работают как эти клавиши.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Показывать подписи под символами</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Сразу произносить каждое слово</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Скорость речи</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код для обмена</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Показать снова</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Произнести предложение</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронизация завершена</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ошибка синхронизации</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Скачать сохранённые копии</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Отправить этот профиль в облако</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Вход выполнен: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Синхронизация с облаком (необязательно)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Что ты хочешь добавить?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Неверный PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Удалить профиль</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Удалить профиль «{name}» вместе с доской и фразами? Его сохранённая копия останется.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Как новый профиль</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Файл содержит «{name}», а такой профиль здесь уже есть. Импортировать его как новый профиль или заменить им существующий? Существующий сначала сохраняется как копия.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Этот профиль здесь уже есть</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Последний профиль нельзя удалить.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профиль удалён</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Переименовать профиль</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Заменить «{name}» сохранённой копией от {time}? Текущее состояние сначала сохраняется как копия, так что это можно отменить.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Копия восстановлена</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Не удалось восстановить</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Кнопки: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Сохранённые копии</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Сохранённых копий пока нет. Копия создаётся вскоре после каждого изменения.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Удалить кнопку «{name}»? Отмена вернёт её.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Удалить также страницу «{name}» со всем, что на ней</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Не удалось сохранить изменение. Доска осталась прежней.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>На этой странице нет свободной ячейки. Ничего не вставлено.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Переместить на страницу…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Сменить PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Текущий PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Новый PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Новый PIN ещё раз</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Новый PIN состоит из 4–8 цифр.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Два новых PIN не совпадают.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN изменён.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Слишком много неверных PIN. Повторите через {seconds} с.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Режим редактирования закончится через {seconds} с</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Остаться в режиме редактирования</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Размер сетки</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Открывает страницу</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Новая страница</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Название страницы</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Прослушать</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Папка не может открывать страницу, на которой находится.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Этой страницы больше нет.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Когда эта кнопка перестанет открывать страницу «{name}», туда больше ничто не будет вести.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Пол говорящего</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Не задан</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Женский</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Мужской</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Импортировать «{name}» как новый профиль?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Распечатать доску</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Все страницы</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Открытая страница</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Ячейки как на экране</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Каждая страница на одном листе</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, лист {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Доска сохранена в PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Не удалось распечатать доску</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Отчёт об использовании</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Всё время</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Самые частые слова</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Слов в день</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>С главной страницы: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Слова доски, которые не использовались</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Очистить журнал</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Очистить журнал использования этого профиля? Это действие нельзя отменить.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Журнал использования очищен</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Режим инкогнито включён: слова не записываются.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>За этот период слов нет.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Недавние сообщения</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Сохранить как фразу</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Сохранено в ваших фразах</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Изменить фразу</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Переместить выше</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Переместить ниже</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Порядок сканирования</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Сначала строки, затем элементы</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>По одному элементу</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Пауза после выбора</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Начинать сканирование по первому нажатию кнопки</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Выбор задержкой указателя</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Хорошо заметная подсветка</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Этот язык вводится с клавиатуры компьютера через её метод ввода.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Удалить</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Облачный сервер…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Адрес проекта</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Открытый ключ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Облачный сервер не настроен.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Адрес должен начинаться с https:// (http:// только для этого компьютера).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Сервер не отвечает.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Это не облачный сервер для Kalvo, или ключ неверен.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Открыть по коду…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Код для обмена состоит из 8 букв и цифр.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Нет копии с этим кодом.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Новый код для обмена</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Удалить копию «{name}» из облака? Её код для обмена перестанет работать.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Порядок клавиш с буквами</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>По алфавиту</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Сначала самые частые</translation>
    </message>
</context>
</TS>
