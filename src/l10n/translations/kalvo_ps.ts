<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ps">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>لاسرسی</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>زیاتول</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>عبارت زیاتول</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>کارت</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>فولډر</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>پام راګرځول</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>بښنه غواړم!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>د تختو تبادله (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رنګ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>لیبل</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ویل کېدونکی متن</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغوه</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>نښه ټاکل</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جمله پاکول</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>تشریح</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>فولډر</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>مهم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>شی</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>خلک</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ځای</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>پوښتنه</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ټولنیز</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>کار</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>جوړول</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ړنګول</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>وروستۍ کلمه ړنګول</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>لارښود</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>تل وړیا</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>اوس ملاتړ وکړئ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>تڼۍ سمول</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>د سمون حالت</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN ولیکئ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>له سمون حالت څخه وتل</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>پروفایل صادر شو</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>پروفایل صادرول</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>له ګالري څخه</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>لوی ښودل</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>کور پاڼه</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>تڼۍ پټول</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>پټې تڼۍ خپل ځای ساتي، نو هېڅ شی نه ښوري.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>پروفایل وارد شو</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>واردول ناکام شول</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>پروفایل واردول</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>خپل پیغام ولیکئ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>کیبورډ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>پر دې وسیله د دې ژبې لپاره غږ نشته. تاسو کولای شئ د سیسټم په امستنو کې یو غږ نصب کړئ.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ژبه لټول</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>مینوګانې په انګلیسي ښکاري؛ کارتونه ژباړل شوي دي.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نوی پروفایل</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>تخته صادرول (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>تخته صادره شوه</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>تخته واردول (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>تخته د نوي پروفایل په توګه وارده شوه</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>سمه ده</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. پر نښو ټک وکړئ – ویل کېږي او پورته راټولېږي.
2. د جملې پر پټه ټک وکړئ چې ټوله جمله ووایي.
3. د سمون حالت (د قلف آیکون، PIN 7096): تڼۍ بدلې کړئ، انځورونه زیات کړئ، پروفایلونه سمبال کړئ.
4. هر څه بې انټرنېټه کار کوي – د ورېځې همغږي اختیاري ده.

Kalvo AAC د تل لپاره وړیا دی.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>راځئ خبرې وکړو!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC ته ښه راغلاست</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فولډر پرانیستل</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>بله پاڼه</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>مخکینۍ پاڼه</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>مهرباني وکړئ، حساب یې کړئ: {a} × {b} = ؟</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>د لویانو لپاره</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>تر اوسه هېڅ عبارت نشته. هغه جملې زیاتې کړئ چې ډېرې یې کاروئ — یو ټک یې وایي.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>زما عبارتونه</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>د سمون حالت له ناڅاپي بدلونونو ساتي</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>د پروفایل نوم</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>پروفایلونه</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>نښه لرې کول</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>خوندي کول</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>نښې لټول</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>امستنې</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>د لمس نیولو وخت</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>غږیز اشارې</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>پټ حالت (زما له کلمو زده کړه مه کوه)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ژبه</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>د غږ زیر و بم</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>د سکن سرعت</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>د سویچ سکن</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>کرښې یوه په بل پسې روښانه کېږي. Space = بل، Enter = ټاکل. بهرني سویچونه د همدې کیلیو په څېر کار کوي.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>د نښو لاندې لیبلونه ښودل</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>هره کلمه سمدستي ویل</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>د خبرو سرعت</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>غږ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>د شریکولو کوډ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>بیا ښودل</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جمله ویل</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>همغږي بشپړه شوه</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>برېښنالیک</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>همغږي ناکامه شوه</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>پټنوم</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>خوندي کاپي ښکته کول</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>دا پروفایل پورته کول</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>د {email} په توګه ننوتي یاست</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ننوتل</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>وتل</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>حساب جوړول</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>د ورېځې همغږي (اختیاري)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>څه زیاتول غواړئ؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN غلط دی</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>پروفایل ړنګول</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>«{name}» پروفایل د خپلې تختې او عبارتونو سره ړنګ شي؟ یوه خوندي کاپي یې ساتل کېږي.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>د نوي پروفایل په توګه</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>په فایل کې «{name}» دی، چې دلته دمخه شته. غواړئ چې د نوي پروفایل په توګه یې وارد کړئ، که موجود پروفایل پرې بدل کړئ؟ له موجود پروفایل څخه لومړی خوندي کاپي جوړېږي.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>دا پروفایل دلته دمخه شته</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>بدلول</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>وروستی پروفایل نه شي ړنګېدای.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>پروفایل ړنګ شو</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>د پروفایل نوم بدلول</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>بېرته راګرځول</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» د {time} له خوندي کاپي سره بدل شي؟ اوسنی حالت لومړی د کاپي په توګه ساتل کېږي، نو دا بېرته ګرځول کېدای شي.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>خوندي کاپي بېرته راوګرځول شوه</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>بېرته راګرځول ناکام شول</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>تڼۍ: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>خوندي کاپي</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>تر اوسه هېڅ خوندي کاپي نشته. د هر بدلون څخه لږ وروسته یوه جوړېږي.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>تڼۍ «{name}» ړنګه شي؟ بېرته راګرځول يې بېرته راولي.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>پاڼه «{name}» او پر هغې ټول شيان هم ړنګ کړه</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>بدلون خوندي نه شو. تخته لکه څنګه چې وه هماغسې ده.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>بېرته</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>بیا</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>په دې پاڼه کې هېڅ تش خونه نشته. هېڅ شی ونه نښلول شو.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>پاڼې ته یې یوسه…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN بدل کړه</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>اوسنی PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>نوی PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>نوی PIN بیا</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>نوی PIN له ۴ تر ۸ عددونو لري.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>دواړه نوي PIN یو شان نه دي.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN بدل شو.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>ډېر غلط PINونه. له {seconds} ثانیو وروسته بیا هڅه وکړئ.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>د سمون حالت به په {seconds} ثانیو کې پای ته ورسېږي</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>د سمون په حالت کې پاتې شه</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>د جال اندازه</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>قطارونه</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ستنې</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>هغه پاڼه چې پرانيزي</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>نوې پاڼه</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>د پاڼې نوم</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>واورئ</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>فولډر هغه پاڼه نه شي پرانیستلی چې پر هغې پروت دی.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>هغه پاڼه نور نشته.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>کله چې دا تڼۍ نور پاڼه «{name}» نه پرانيزي، بل هېڅ شی هلته نه رسېږي.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>د ويونکي جنسيت</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>نه دی ټاکل شوی</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ښځينه</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>نارينه</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» د نوي پروفایل په توګه وارد شي؟</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>تخته چاپ کړئ</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ټولې پاڼې</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ښودل شوې پاڼه</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>کاغذ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>خانې لکه په سکرین کې</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>هره پاڼه په یوه پاڼه کاغذ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>← {page}، پاڼه {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>تخته د PDF په توګه خوندي شوه</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>تخته چاپ نه شوه</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>د کارونې راپور</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>۷ ورځې</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>۳۰ ورځې</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ټول</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>تر ټولو کارول شوې کلمې</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>کلمې په ورځ کې</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>له کور پاڼې: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>د تختې هغه کلمې چې هېڅکله نه دي کارول شوې</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV صادر کړئ</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>لاګ پاک کړئ</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>د دې پروفایل د کارونې لاګ پاک شي؟ دا بېرته نه راګرځي.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>د کارونې لاګ پاک شو</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>پټ حالت روښانه دی: کلمې نه ثبتېږي.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>په دې موده کې هېڅ کلمه نشته.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>وروستي پیغامونه</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>د عبارت په توګه خوندي کړئ</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>ستاسو په عبارتونو کې خوندي شو</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>عبارت سم کړئ</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>پورته یې یوسئ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ښکته یې یوسئ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>شاته</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>د سکن ترتیب</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>لومړی کتارونه، بیا توکي</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>یو ځل یو توکی</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>له ټاکلو وروسته وقفه</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>سکن د سویچ په لومړي فشار پیل کړه</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>د نښې په درولو ټاکل</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ډېر ښکاره روښانول</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>دا ژبه د کمپیوټر په کیبورډ او د هغه د ننوتو په طریقه لیکل کېږي.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>تشه</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>شاته ړنګول</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>د ورېځې سرور…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>د پروژې پته</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>عامه کیلي</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>هېڅ د ورېځې سرور نه دی ټاکل شوی.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>پته باید په https://‎ پیل شي (http://‎ یوازې د دې کمپیوټر لپاره).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>سرور ځواب نه ورکوي.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>دا د Kalvo لپاره د ورېځې سرور نه دی، یا کیلي غلطه ده.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>د کوډ له لارې پرانیستل…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>د شریکولو کوډ ۸ توري او شمېرې لري.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>هېڅ کاپي دا کوډ نه لري.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>د شریکولو نوی کوډ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>«{name}» کاپي له ورېځې ړنګه شي؟ د هغې د شریکولو کوډ به نور کار ونه کړي.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ټول</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>کټګوري</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>د توريو د تڼیو ترتیب</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>د الفبا له مخې</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>تر ټولو ډېر کارېدونکي لومړی</translation>
    </message>
</context>
</TS>
