<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Пристапност</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Додај фраза</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Картичка</translation>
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
        <translation>Размена на табли (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Натпис</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Изговорен текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Избери симбол</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Избриши ја реченицата</translation>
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
        <translation>Важно</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Предмет</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Луѓе</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Положба</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Прашање</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Општење</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Дејство</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Создај</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Избриши го последниот збор</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документација</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Засекогаш бесплатно</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>поддржи сега</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Уреди копче</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим на уредување</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Внеси PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Излези од режимот на уредување</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профилот е извезен</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Извези профил</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Од галеријата</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Прикажи крупно</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Скриј копче</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Скриените копчиња си го задржуваат местото, па ништо не се поместува.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профилот е увезен</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Увозот не успеа</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Увези профил</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Напиши порака…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Овој уред нема глас за овој јазик. Можеш да инсталираш глас во системските поставки.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Пребарај јазик</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Менијата се на англиски, картичките се преведени.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Нов профил</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Извези табла (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Таблата е извезена</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Увези табла (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Таблата е увезена како нов профил</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Допирај ги симболите – тие се изговараат и се собираат горе.
2. Допри ја лентата со реченицата за да се изговори целата реченица.
3. Режим на уредување (иконата со катанец, PIN 7096): менувај копчиња, додавај фотографии, управувај со профили.
4. Сѐ работи без интернет – синхронизацијата со облакот не е задолжителна.

Kalvo AAC е засекогаш бесплатен.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ајде да зборуваме!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Добредојдовте во Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Отвори папка</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Следна страница</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Претходна страница</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Пресметај: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>За возрасни</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Сѐ уште нема фрази. Зачувај реченици што често ги кажуваш – со еден допир се изговараат.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Мои фрази</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Го штити режимот на уредување од случајни промени</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Име на профилот</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Отстрани симбол</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Пребарај симболи</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Времетраење на допирот</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звучни сигнали</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (не учи од моите зборови)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Јазик</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Висина на гласот</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Брзина на скенирање</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Скенирање со прекинувачи</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Редовите се означуваат еден по друг. Space = следно, Enter = избери. Надворешните прекинувачи работат како овие копчиња.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Прикажи натписи под симболите</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Изговарај го секој збор веднаш</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Брзина на говор</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Глас</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код за споделување</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Прикажи повторно</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Изговори ја реченицата</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронизацијата заврши</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Е-пошта</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхронизацијата не успеа</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Преземи зачувани копии</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Прикачи го овој профил</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Најавена сметка: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Најави се</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Одјави се</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Создај сметка</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Синхронизација со облак (по избор)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Што сакаш да додадеш?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Погрешен PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Избриши го профилот</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Да се избрише профилот „{name}“ заедно со неговата табла и фрази? Се чува негова копија.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Како нов профил</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Датотеката го содржи „{name}“, кој веќе е тука. Дали сакаш да го увезеш како нов профил или со него да го замениш постојниот? Постојниот прво се зачувува како копија.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Овој профил веќе е тука</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Последниот профил не може да се избрише.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профилот е избришан</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Преименувај го профилот</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Врати</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Да се замени „{name}“ со зачуваната копија од {time}? Моменталната состојба прво се зачувува како копија, па ова може да се поништи.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Копијата е вратена</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Враќањето не успеа</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Копчиња: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Зачувани копии</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Сѐ уште нема зачувани копии. Копија се прави набргу по секоја промена.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Да се избрише копчето „{name}“? Со „Врати“ се враќа.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Избриши ја и страницата „{name}“ со сè на неа</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Промената не можеше да се зачува. Таблата е каква што беше.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Врати</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Повтори</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>На оваа страница нема слободно поле. Ништо не е залепено.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Премести на страница…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Промени PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Тековен PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Нов PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Нов PIN повторно</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Новиот PIN има од 4 до 8 цифри.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Двата нови PIN не се исти.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-от е променет.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Премногу погрешни PIN. Обидете се повторно за {seconds} с.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Режимот на уредување завршува за {seconds} с</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Остани во режим на уредување</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Големина на мрежата</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Редови</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Колони</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ја отвора страницата</translation>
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
        <translation>Слушни</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Папка не може да ја отвора страницата на која се наоѓа.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Таа страница веќе не постои.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Кога ова копче повеќе нема да ја отвора страницата „{name}“, ништо друго нема да води до неа.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Пол на говорникот</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Не е поставено</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Женски</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Машки</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Да се увезе „{name}“ како нов профил?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Печати ја таблата</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Сите страници</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Прикажана страница</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Хартија</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Полиња како на екранот</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Секоја страница на еден лист</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, лист {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Таблата е зачувана како PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Таблата не можеше да се испечати</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Извештај за користење</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 дена</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 дена</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Сè</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Најкористени зборови</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Зборови на ден</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Од почетната страница: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Зборови од таблата што никогаш не се користени</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Извези CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Избриши дневник</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Да се избрише дневникот на користење на овој профил? Ова не може да се врати.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Дневникот на користење е избришан</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Анонимниот режим е вклучен: зборовите не се бележат.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Нема зборови во овој период.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Неодамнешни пораки</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Зачувај како фраза</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Зачувано во вашите фрази</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Уреди ја фразата</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Помести нагоре</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Помести надолу</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Редослед на скенирање</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Прво редови, потоа ставки</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Една по една ставка</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Пауза по избор</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Започни го скенирањето со првото притискање на прекинувачот</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Избор со задржување на покажувачот</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Исклучено</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Добро видливо истакнување</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Овој јазик се пишува со тастатурата на компјутерот и нејзиниот метод за внесување.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Празно место</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Бришење назад</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Сервер во облак…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Адреса на проектот</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Јавен клуч</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Не е поставен сервер во облак.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Адресата мора да почнува со https:// (http:// само за овој компјутер).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Серверот не одговара.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ова не е сервер во облак за Kalvo или клучот е погрешен.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Отвори со код…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Кодот за споделување има 8 букви и цифри.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ниту една копија го нема овој код.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Нов код за споделување</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Да се избрише копијата „{name}“ од облакот? Нејзиниот код за споделување ќе престане да работи.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Сите</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Категорија</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Редослед на копчињата со букви</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Азбучно</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Најчестите прво</translation>
    </message>
</context>
</TS>
