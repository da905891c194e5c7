<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tg">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Имкониятҳои махсус</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Илова</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Илова кардани ибора</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Корт</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ҷузвдон</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Ҷалби диққат</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Бубахшед!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Мубодилаи тахта (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Ранг</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Навиштаҷот</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Матни гуфташаванда</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Бекор кардан</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Интихоби аломат</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Тоза кардани ҷумла</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Тавсиф</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ҷузвдон</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Муҳим</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Чиз</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Одамон</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ҷойгиршавӣ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Савол</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Муошират</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Амал</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Сохтан</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Нест кардан</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Нест кардани калимаи охирин</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Дастур</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Ҳамеша ройгон</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ҳозир дастгирӣ кунед</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Таҳрири тугма</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Ҳолати таҳрир</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-ро ворид кунед</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Баромадан аз ҳолати таҳрир</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Профил содир карда шуд</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Содироти профил</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Аз галерея</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Калон нишон додан</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Саҳифаи асосӣ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Пинҳон кардани тугма</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Тугмаҳои пинҳон ҷои худро нигоҳ медоранд, ҳеҷ чиз намеҷунбад.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Профил ворид карда шуд</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Воридот иҷро нашуд</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Воридоти профил</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Паёми худро нависед…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Дар ин дастгоҳ барои ин забон овоз нест. Онро дар танзимоти система насб карда метавонед.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Ҷустуҷӯи забон</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Менюҳо бо забони англисӣ мебошанд; кортҳо тарҷума шудаанд.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Профили нав</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Содироти тахта (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Тахта содир карда шуд</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Воридоти тахта (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Тахта ҳамчун профили нав ворид карда шуд</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Хуб</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Ба аломатҳо ламс кунед – онҳо гуфта мешаванд ва дар боло ҷамъ мешаванд.
2. Барои гуфтани тамоми ҷумла ба сатри ҷумла ламс кунед.
3. Ҳолати таҳрир (тасвири қулф, PIN 7096): тугмаҳоро иваз кунед, акс илова кунед, профилҳоро идора кунед.
4. Ҳама чиз бе интернет кор мекунад – ҳамоҳангсозии абрӣ ихтиёрӣ аст.

Kalvo AAC ҳамеша ройгон аст.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Биёед, гап занем!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Хуш омадед ба Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Кушодани ҷузвдон</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Саҳифаи навбатӣ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Саҳифаи қаблӣ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Лутфан ҳисоб кунед: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Барои калонсолон</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ҳоло ибора нест. Ҷумлаҳои серистифодаро илова кунед — бо як ламс гуфта мешаванд.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Ибораҳои ман</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ҳолати таҳрирро аз тағйироти тасодуфӣ муҳофизат мекунад</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Номи профил</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Профилҳо</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Хориҷ кардани аломат</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Нигоҳ доштан</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Ҷустуҷӯи аломатҳо</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Танзимот</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Давомнокии ламс</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ишораҳои садоӣ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Инкогнито (аз калимаҳоям ёд нагирад)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Забон</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Оҳанги овоз</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Суръати сканкунӣ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Сканкунӣ бо тугма</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Сатрҳо паи ҳам равшан мешаванд. Пробел = навбатӣ, Enter = интихоб. Тугмаҳои берунӣ ҳамчун ҳамин тугмаҳо кор мекунанд.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Нишон додани навиштаҷот зери аломатҳо</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Ҳар калимаро фавран гуфтан</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Суръати нутқ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Овоз</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Коди мубодила</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Боз нишон додан</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Гуфтани ҷумла</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ҳамоҳангсозӣ анҷом ёфт</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Почтаи электронӣ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ҳамоҳангсозӣ иҷро нашуд</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Парол</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Боргирии нусхаҳо</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Бор кардани ин профил ба абр</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Ворид шудед ҳамчун {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Ворид шудан</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Баромадан</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Сохтани ҳисоб</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ҳамоҳангсозии абрӣ (ихтиёрӣ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Чӣ илова кардан мехоҳед?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN нодуруст</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Нест кардани профил</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Профили «{name}» бо тахта ва ибораҳояш нест карда шавад? Нусхаи он нигоҳ дошта мешавад.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Ҳамчун профили нав</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Дар файл «{name}» ҳаст, ки аллакай дар ин ҷо мавҷуд аст. Онро ҳамчун профили нав ворид мекунед ё профили мавҷударо бо он иваз мекунед? Аввал нусхаи профили мавҷуда нигоҳ дошта мешавад.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ин профил аллакай дар ин ҷо мавҷуд аст</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Иваз кардан</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Профили охиринро нест кардан мумкин нест.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Профил нест карда шуд</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Иваз кардани номи профил</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Барқарор кардан</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» бо нусхаи {time} иваз карда шавад? Аввал ҳолати ҳозира ҳамчун нусха нигоҳ дошта мешавад, бинобар ин инро бекор кардан мумкин аст.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Нусха барқарор карда шуд</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Барқарорсозӣ иҷро нашуд</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Тугмаҳо: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Нусхаҳо</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Ҳоло нусха нест. Пас аз ҳар тағйирот дере нагузашта нусха сохта мешавад.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Тугмаи «{name}» нест карда шавад? Бекоркунӣ онро бармегардонад.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Саҳифаи «{name}»-ро бо ҳамаи он чи дар он аст, низ нест кунед</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Тағйирот нигоҳ дошта нашуд. Тахта ҳамон тавр ки буд, мондааст.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Бекор кардан</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Такрор</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Дар ин саҳифа катаки холӣ нест. Ҳеҷ чиз гузошта нашуд.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Ба саҳифа интиқол додан…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Иваз кардани PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN-и ҷорӣ</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN-и нав</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN-и нав бори дигар</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN-и нав аз 4 то 8 рақам дорад.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Ду PIN-и нав якхела нестанд.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN иваз карда шуд.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN-ҳои нодуруст хеле зиёданд. Баъд аз {seconds} с боз кӯшиш кунед.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Ҳолати таҳрир баъд аз {seconds} с ба охир мерасад</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Дар ҳолати таҳрир мондан</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Андозаи тор</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Сатрҳо</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Сутунҳо</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Саҳифае, ки мекушояд</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Саҳифаи нав</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Номи саҳифа</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Гӯш кардан</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ҷузвдон саҳифаеро, ки худаш дар он аст, кушода наметавонад.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Он саҳифа дигар вуҷуд надорад.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Вақте ки ин тугма саҳифаи «{name}»-ро дигар накушояд, ба он ҷо чизи дигаре намебарад.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Ҷинси гӯянда</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Муқаррар нашудааст</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Зан</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Мард</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» ҳамчун профили нав ворид карда шавад?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Чопи тахта</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Ҳамаи саҳифаҳо</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Саҳифаи намоишдодашуда</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Коғаз</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Хонаҳо мисли экран</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Ҳар саҳифа дар як варақ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, варақи {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Тахта ҳамчун PDF нигоҳ дошта шуд</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Тахтаро чоп кардан нашуд</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Ҳисоботи истифода</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 рӯз</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 рӯз</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Ҳама</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Калимаҳои бештар истифодашуда</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Калимаҳо дар як рӯз</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Аз саҳифаи асосӣ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Калимаҳои тахта, ки ҳеҷ гоҳ истифода нашудаанд</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Содироти CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Тоза кардани сабт</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Сабти истифодаи ин профил тоза карда шавад? Инро бекор кардан мумкин нест.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Сабти истифода тоза шуд</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Реҷаи пинҳонӣ фаъол аст: калимаҳо сабт намешаванд.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Дар ин давра калима нест.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Паёмҳои охирин</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Ҳамчун ибора нигоҳ доштан</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Дар ибораҳои шумо нигоҳ дошта шуд</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Таҳрири ибора</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Ба боло гузоштан</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Ба поён гузоштан</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Бозгашт</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Тартиби скан</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Аввал сатрҳо, баъд унсурҳо</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Якто-якто</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Танаффус пас аз интихоб</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Сканро бо зеркунии аввали тугма оғоз кунед</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Интихоб бо нигоҳ доштани нишондиҳанда</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Хомӯш</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Таъкиди хуб намоён</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ин забон бо клавиатураи компютер ва усули вуруди он навишта мешавад.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Фосила</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Нест кардан</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Сервери абрӣ…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Суроғаи лоиҳа</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Калиди кушода</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ягон сервери абрӣ танзим нашудааст.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Суроға бояд бо https:// оғоз шавад (http:// танҳо барои ҳамин компютер).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Сервер ҷавоб намедиҳад.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ин сервери абрӣ барои Kalvo нест ё калид нодуруст аст.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Кушодан бо код…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Коди мубодила 8 ҳарф ва рақам дорад.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ягон нусха ин кодро надорад.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Коди нави мубодила</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Нусхаи «{name}» аз абр нест карда шавад? Коди мубодилаи он дигар кор намекунад.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Ҳама</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Тартиби тугмаҳои ҳарфҳо</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Аз рӯи алифбо</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Аввал серистифодаҳо</translation>
    </message>
</context>
</TS>
