<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Приступачност</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Додај фразу</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Картица</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Привуци пажњу</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Извините!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Размена табли (Open Board Format)</translation>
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
        <translation>Изговорени текст</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Изабери симбол</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Обриши реченицу</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Важно</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ствар</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Људи</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Положај</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Друштвено</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Радња</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Направи</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Избриши последњу реч</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Документација</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Заувек бесплатно</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>подржи сада</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Измени дугме</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Режим уређивања</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Унеси PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Изађи из режима уређивања</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профил је извезен</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Извези профил</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Из галерије</translation>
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
        <translation>Сакриј дугме</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Скривена дугмад задржавају своје место, па се ништа не помера.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профил је увезен</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Увоз није успео</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Увези профил</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Напиши поруку…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Овај уређај нема глас за овај језик. Можеш да га инсталираш у подешавањима система.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Претражи језике</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Менији су на енглеском, картице су преведене.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Нови профил</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Извези таблу (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Табла је извезена</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Увези таблу (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Табла је увезена као нови профил</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Додируј симболе – они се изговарају и скупљају на врху.
2. Додирни траку с реченицом да би се изговорила цела реченица.
3. Режим уређивања (икона катанца, PIN 7096): мењај дугмад, додај фотографије, управљај профилима.
4. Све ради без интернета – синхронизација с облаком није обавезна.

Kalvo AAC је заувек бесплатан.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Хајде да причамо!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Добро дошли у Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Отвори фасциклу</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Следећа страница</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Претходна страница</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Израчунај: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>За одрасле</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Још нема фраза. Додај реченице које често користиш – један додир их изговара.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Моје фразе</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Штити режим уређивања од случајних измена</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Назив профила</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Уклони симбол</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Претражи симболе</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Трајање додира</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Звучни сигнали</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (не учи из мојих речи)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Висина гласа</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Брзина скенирања</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Скенирање прекидачима</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Редови се истичу један за другим. Размак = даље, Enter = изабери. Спољни прекидачи раде као ови тастери.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Прикажи натписе испод симбола</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Одмах изговори сваку реч</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Брзина говора</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Глас</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Код за дељење</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Прикажи поново</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Изговори реченицу</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Синхронизација је завршена</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Имејл</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Синхронизација није успела</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Преузми сачуване копије</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Отпреми овај профил</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Пријављени налог: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Пријави се</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Одјави се</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Направи налог</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Синхронизација с облаком (опционо)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Шта желиш да додаш?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Погрешан PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Избриши профил</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Избрисати профил „{name}“ заједно са његовом таблом и фразама? Његова копија се чува.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Као нови профил</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Датотека садржи „{name}“, који је већ овде. Желиш ли да га увезеш као нови профил или да њиме замениш постојећи? Постојећи се прво сачува као копија.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Овај профил је већ овде</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Последњи профил не може да се избрише.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профил је избрисан</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Преименуј профил</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Врати</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Заменити „{name}“ сачуваном копијом од {time}? Тренутно стање се прво сачува као копија, па ово може да се поништи.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Копија је враћена</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Враћање није успело</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Дугмад: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Сачуване копије</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Још нема сачуваних копија. Копија се прави убрзо после сваке промене.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Избрисати дугме „{name}“? Опозивом се враћа.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Избриши и страницу „{name}“ са свим што је на њој</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Промена није сачувана. Табла је каква је била.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>На овој страници нема слободног поља. Ништа није налепљено.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Премести на страницу…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Промени PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Тренутни PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Нови PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Нови PIN поново</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Нови PIN има од 4 до 8 цифара.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Два нова PIN-а нису иста.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN је промењен.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Превише погрешних PIN-ова. Покушајте поново за {seconds} с.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Режим уређивања се завршава за {seconds} с</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Остани у режиму уређивања</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Величина мреже</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Редови</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Колоне</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Отвара страницу</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Нова страница</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Назив странице</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Послушај</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Фасцикла не може да отвара страницу на којој се налази.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Та страница више не постоји.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Када ово дугме више не отвара страницу „{name}“, ништа друго не води до ње.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Пол говорника</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Није подешено</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Женски</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Мушки</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Увести „{name}“ као нови профил?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Одштампај таблу</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Све странице</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Приказана страница</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Папир</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Поља као на екрану</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Свака страница на један лист</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, лист {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Табла сачувана као PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Таблу није било могуће одштампати</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Извештај о коришћењу</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 дана</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 дана</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Најчешће коришћене речи</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Речи по дану</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Са почетне странице: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Речи са табле које нису коришћене</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Извези CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Обриши дневник</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Обрисати дневник коришћења овог профила? Ово не може да се опозове.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Дневник коришћења обрисан</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Анонимни режим је укључен: речи се не бележе.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Нема речи у овом периоду.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Недавне поруке</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Сачувај као фразу</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Сачувано у вашим фразама</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Измени фразу</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Помери горе</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Помери доле</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Редослед скенирања</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Прво редови, затим ставке</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Једна по једна ставка</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Пауза после избора</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Покрени скенирање првим притиском прекидача</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Избор задржавањем показивача</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Добро видљиво истицање</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Овај језик се пише тастатуром рачунара и њеним начином уноса.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Размак</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Брисање уназад</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Сервер у облаку…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Адреса пројекта</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Јавни кључ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Није подешен сервер у облаку.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Адреса мора почињати са https:// (http:// само за овај рачунар).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Сервер не одговара.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ово није сервер у облаку за Kalvo или је кључ погрешан.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Отвори кодом…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Код за дељење има 8 слова и цифара.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ниједна резервна копија нема овај код.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Нови код за дељење</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Избрисати резервну копију „{name}“ из облака? Њен код за дељење ће престати да ради.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Категорија</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Редослед тастера са словима</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Азбучно</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Најчешћа прво</translation>
    </message>
</context>
</TS>
