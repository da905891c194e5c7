<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sd">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>رسائي</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>شامل ڪريو</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>فقرو شامل ڪريو</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ڪارڊ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>فولڊر</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ڌيان ڇڪايو</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>معاف ڪجو!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>بورڊ جي مٽا سٽا (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ليبل</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ٻوليو ويندڙ متن</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>رد ڪريو</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>نشان چونڊيو</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جملو صاف ڪريو</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>وضاحت</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>فولڊر</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>اهم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>شيءِ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ماڻهو</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>جاءِ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>سوال</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>سماجي</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>عمل</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ٺاهيو</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ميٽيو</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>آخري لفظ ميٽيو</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>رهنمائي</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>هميشه مفت</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>هاڻي مدد ڪريو</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>بٽڻ ۾ ترميم ڪريو</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ترميم موڊ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN داخل ڪريو</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ترميم موڊ مان نڪرو</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>پروفائل ايڪسپورٽ ٿي ويو</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>پروفائل ايڪسپورٽ ڪريو</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>گيلري مان</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>وڏو ڪري ڏيکاريو</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>مکيه صفحو</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>بٽڻ لڪايو</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>لڪايل بٽڻ پنهنجي جاءِ تي رهن ٿا، تنهنڪري ڪجهه به نٿو هٽي.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>پروفائل امپورٽ ٿي ويو</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>امپورٽ ناڪام ٿيو</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>پروفائل امپورٽ ڪريو</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>پنهنجو پيغام لکو…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ڪي بورڊ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>هن ڊوائيس تي هن ٻولي لاءِ ڪو آواز ناهي. توهان سسٽم سيٽنگن ۾ ڪو آواز انسٽال ڪري سگهو ٿا.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ٻولي ڳوليو</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>مينيو انگريزي ۾ نظر اچن ٿا؛ ڪارڊن جو ترجمو ٿيل آهي.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نئون پروفائل</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>بورڊ ايڪسپورٽ ڪريو (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>بورڊ ايڪسپورٽ ٿي ويو</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>بورڊ امپورٽ ڪريو (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>بورڊ نئين پروفائل طور امپورٽ ٿي ويو</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٺيڪ آهي</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. نشانن تي ٽيپ ڪريو – اهي ٻوليا وڃن ٿا ۽ مٿي گڏ ٿين ٿا.
2. سڄو جملو ٻڌڻ لاءِ جملي واري پٽي تي ٽيپ ڪريو.
3. ترميم موڊ (تالي جو آئڪن، PIN 7096): بٽڻ بدلايو، تصويرون شامل ڪريو، پروفائل سنڀاليو.
4. سڀ ڪجهه آف لائن ڪم ڪري ٿو – ڪلائوڊ سنڪ اختياري آهي.

Kalvo AAC هميشه لاءِ مفت آهي.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>اچو ته ڳالهايون!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC ۾ ڀليڪار</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فولڊر کوليو</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>ايندڙ صفحو</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>اڳوڻو صفحو</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>مهرباني ڪري حل ڪريو: {a} × {b} = ؟</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>وڏن لاءِ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>اڃا ڪو فقرو ناهي. اهي جملا شامل ڪريو جيڪي اڪثر استعمال ڪريو ٿا — هڪ ٽيپ سان ٻوليا ويندا.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>منهنجا فقرا</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ترميم موڊ کي غلطيءَ سان ٿيندڙ تبديلين کان بچائي ٿو</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>پروفائل جو نالو</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>پروفائل</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>نشان هٽايو</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>محفوظ ڪريو</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>نشان ڳوليو</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>سيٽنگون</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ٽچ دٻائي رکڻ جو وقت</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>آوازي اشارا</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>انڪوگنيٽو (منهنجن لفظن مان نه سکو)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ٻولي</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>آواز جي پچ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>اسڪيننگ جي رفتار</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>سوئچ اسڪيننگ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قطارون هڪ ٻئي پٺيان نمايان ٿين ٿيون. Space = ايندڙ، Enter = چونڊيو. ٻاهريان سوئچ انهن ڪيز وانگر ڪم ڪن ٿا.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>نشانن هيٺان ليبل ڏيکاريو</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>هر لفظ فوراً ٻوليو</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ڳالهائڻ جي رفتار</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>آواز</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>شيئر ڪوڊ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ٻيهر ڏيکاريو</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جملو ٻوليو</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>سنڪ مڪمل ٿيو</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>اي ميل</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>سنڪ ناڪام ٿيو</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>پاسورڊ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>محفوظ ڪاپيون ڊائونلوڊ ڪريو</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>هي پروفائل اپلوڊ ڪريو</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} طور سائن ان ٿيل</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>سائن ان ڪريو</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>سائن آئوٽ ڪريو</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>اڪائونٽ ٺاهيو</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ڪلائوڊ سنڪ (اختياري)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>توهان ڇا شامل ڪرڻ چاهيو ٿا؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>غلط PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>پروفائل ميٽيو</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>ڇا “{name}” پروفائل کي ان جي بورڊ ۽ فقرن سميت ميٽيو؟ ان جي هڪ محفوظ ڪاپي رکي ويندي.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>نئين پروفائل طور</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>فائل ۾ “{name}” آهي، جيڪو اڳ ۾ ئي هتي موجود آهي. ڇا توهان ان کي نئين پروفائل طور امپورٽ ڪرڻ چاهيو ٿا، يا موجوده پروفائل کي ان سان مٽائڻ؟ موجوده پروفائل جي پهرين محفوظ ڪاپي ٺاهي ويندي.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>هي پروفائل اڳ ۾ ئي هتي موجود آهي</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>مٽايو</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>آخري پروفائل ميٽي نٿو سگهجي.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>پروفائل ميٽيو ويو</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>پروفائل جو نالو بدلايو</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>بحال ڪريو</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>ڇا “{name}” کي {time} واري محفوظ ڪاپي سان مٽايو؟ هاڻوڪي حالت جي پهرين محفوظ ڪاپي ٺاهي ويندي، تنهنڪري ان کي واپس ڪري سگهجي ٿو.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>محفوظ ڪاپي بحال ٿي وئي</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>بحالي ناڪام ٿي</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>بٽڻ: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>محفوظ ڪاپيون</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>اڃا ڪا محفوظ ڪاپي ناهي. هر تبديلي کان ٿوري دير پوءِ هڪ ڪاپي ٺهي ٿي.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>بٽڻ “{name}” ختم ڪجي؟ واپس ڪرڻ سان اهو موٽي ايندو.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>صفحو “{name}” ۽ ان تي سڀ ڪجهه به ختم ڪريو</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>تبديلي محفوظ نه ٿي سگهي. بورڊ اڳ جهڙو آهي.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>واپس ڪريو</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ٻيهر ڪريو</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>هن صفحي تي ڪو خالي خانو ناهي. ڪجهه به نه چنبڙايو ويو.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>صفحي تي منتقل ڪريو…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN بدلايو</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>موجوده PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>نئون PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>نئون PIN ٻيهر</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>نئين PIN ۾ 4 کان 8 انگ هوندا آهن.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>ٻئي نوان PIN هڪجهڙا ناهن.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN بدلجي ويو.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>تمام گهڻا غلط PIN. {seconds} سيڪنڊن کانپوءِ ٻيهر ڪوشش ڪريو.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ترميم موڊ {seconds} سيڪنڊن ۾ ختم ٿيندو</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ترميم موڊ ۾ رهو</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>گرڊ جي ماپ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>قطارون</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ڪالم</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>کلندڙ صفحو</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>نئون صفحو</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>صفحي جو نالو</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ٻڌو</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>فولڊر اهو صفحو نٿو کولي سگهي جنهن تي هو آهي.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>اهو صفحو هاڻي موجود ناهي.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>جڏهن هي بٽڻ صفحو “{name}” نه کوليندو، تڏهن اتي ٻيو ڪجهه به نه وٺي ويندو.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>ڳالهائيندڙ جي جنس</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>مقرر ناهي</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>مونث</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>مذڪر</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>ڇا “{name}” کي نئين پروفائل طور امپورٽ ڪجي؟</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>بورڊ ڇاپيو</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>سڀ صفحا</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ڏيکاريل صفحو</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>ڪاغذ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>خانا اسڪرين وانگر</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>هر صفحو هڪ ورق تي</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>← {page}، ورق {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>بورڊ PDF طور محفوظ ٿيو</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>بورڊ ڇپجي نه سگهيو</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>استعمال جي رپورٽ</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ڏينهن</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ڏينهن</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>سڀ</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>سڀ کان وڌيڪ استعمال ٿيل لفظ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>روزانو لفظ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>گهر صفحي مان: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>بورڊ جا لفظ جيڪي ڪڏهن استعمال نه ٿيا</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV برآمد ڪريو</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>لاگ صاف ڪريو</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>هن پروفائل جو استعمال لاگ صاف ڪجي؟ اهو واپس نٿو ٿي سگهي.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>استعمال لاگ صاف ٿي ويو</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>لڪل موڊ آن آهي: لفظ رڪارڊ نٿا ٿين.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>هن عرصي ۾ ڪو لفظ ناهي.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>تازا نياپا</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>فقري طور محفوظ ڪريو</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>توهان جي فقرن ۾ محفوظ ٿي ويو</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>فقرو بدلايو</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>مٿي کڻو</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>هيٺ کڻو</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>اسڪين جي ترتيب</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>پهرين قطارون، پوءِ شيون</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>هڪ وقت ۾ هڪ شيءِ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>چونڊ کان پوءِ وقفو</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>سوئچ جي پهرين دٻاءَ تي اسڪيننگ شروع ڪريو</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>پوائنٽر ٽڪائي چونڊ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>چٽي نمايان روشني</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>هيءَ ٻولي ڪمپيوٽر جي ڪي بورڊ ۽ ان جي ان پٽ طريقي سان لکي ويندي آهي.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>اسپيس</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>بيڪ اسپيس</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ڪلائوڊ سرور…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>پروجيڪٽ جو پتو</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>عوامي ڪنجي</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ڪو به ڪلائوڊ سرور سيٽ ناهي.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>پتو https://‎ سان شروع ٿيڻ گهرجي (http://‎ رڳو هن ڪمپيوٽر لاءِ).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>سرور جواب نٿو ڏئي.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>هي Kalvo لاءِ ڪلائوڊ سرور ناهي، يا ڪنجي غلط آهي.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>ڪوڊ سان کوليو…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>شيئر ڪوڊ ۾ 8 اکر ۽ انگ هوندا آهن.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ڪنهن به ڪاپي وٽ هي ڪوڊ ناهي.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>نئون شيئر ڪوڊ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ڪاپي “{name}” کي ڪلائوڊ مان ميٽيو؟ ان جو شيئر ڪوڊ ڪم ڪرڻ بند ڪري ڇڏيندو.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>سڀ</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>زمرو</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>اکرن جي ڪنجين جي ترتيب</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>الف ب جي ترتيب سان</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>سڀ کان وڌيڪ استعمال ٿيندڙ پهريان</translation>
    </message>
</context>
</TS>
