<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ug">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>توسالغۇسىز ئىشلىتىش</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>قوشۇش</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ئىبارە قوشۇش</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>كارتا</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>قىسقۇچ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>دىققەت تارتىش</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>كەچۈرۈڭ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>تاختا ئالماشتۇرۇش (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رەڭ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>خەتكۈچ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ئوقۇلىدىغان تېكىست</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ۋاز كېچىش</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>بەلگە تاللاش</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جۈملىنى تازىلاش</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>سۈپەتلەش</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>قىسقۇچ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>مۇھىم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>نەرسە</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>كىشىلەر</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ئورۇن</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>سوئال</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ئالاقە</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ھەرىكەت</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>قۇرۇش</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ئۆچۈرۈش</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ئاخىرقى سۆزنى ئۆچۈرۈش</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>قوللانما</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>مەڭگۈ ھەقسىز</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ھازىرلا قوللاڭ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>كۇنۇپكىنى تەھرىرلەش</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>تەھرىرلەش ھالىتى</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN نى كىرگۈزۈڭ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>تەھرىرلەش ھالىتىدىن چىقىش</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ئارخىپ چىقىرىلدى</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ئارخىپ چىقىرىش</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>رەسىم ئامبىرىدىن</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>چوڭ كۆرسىتىش</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>باش بەت</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>كۇنۇپكىنى يوشۇرۇش</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>يوشۇرۇلغان كۇنۇپكىلار ئورنىنى ساقلايدۇ، شۇڭا ھېچنېمە يۆتكەلمەيدۇ.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ئارخىپ ئەكىرىلدى</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ئەكىرىش مەغلۇپ بولدى</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ئارخىپ ئەكىرىش</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ئۇچۇرىڭىزنى يېزىڭ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ھەرپتاختا</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>بۇ ئۈسكۈنىدە بۇ تىلنىڭ ئاۋازى يوق. سىستېما تەڭشىكىدىن بىر ئاۋاز ئورنىتالايسىز.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>تىل ئىزدەش</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>تىزىملىكلەر ئىنگلىزچە كۆرۈنىدۇ؛ كارتىلار تەرجىمە قىلىنغان.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>يېڭى ئارخىپ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>تاختا چىقىرىش (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>تاختا چىقىرىلدى</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>تاختا ئەكىرىش (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>تاختا يېڭى ئارخىپ سۈپىتىدە ئەكىرىلدى</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ماقۇل</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. بەلگىلەرنى چېكىڭ – ئۇلار ئوقۇلىدۇ ۋە يۇقىرىدا توپلىنىدۇ.
2. پۈتۈن جۈملىنى ئوقۇتۇش ئۈچۈن جۈملە بالدىقىنى چېكىڭ.
3. تەھرىرلەش ھالىتى (قۇلۇپ سىنبەلگىسى، PIN 7096): كۇنۇپكىلارنى ئۆزگەرتىڭ، سۈرەت قوشۇڭ، ئارخىپلارنى باشقۇرۇڭ.
4. ھەممىسى تورسىزمۇ ئىشلەيدۇ – بۇلۇت قەدەمداشلاش ئىختىيارىي.

Kalvo AAC مەڭگۈ ھەقسىز.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>قېنى، پاراڭلىشايلى!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC غا خۇش كەلدىڭىز</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>قىسقۇچنى ئېچىش</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>كېيىنكى بەت</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>ئالدىنقى بەت</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>مەرھەمەت، ھېسابلاڭ: {a} × {b} = ؟</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>چوڭلار ئۈچۈن</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>تېخى ئىبارە يوق. دائىم ئىشلىتىدىغان جۈملىلەرنى قوشۇڭ — بىرلا چەكسىڭىز ئوقۇلىدۇ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ئىبارىلىرىم</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>تەھرىرلەش ھالىتىنى خاتا ئۆزگەرتىشتىن قوغدايدۇ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ئارخىپ ئىسمى</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ئارخىپلار</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>بەلگىنى چىقىرىۋېتىش</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ساقلاش</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>بەلگە ئىزدەش</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>تەڭشەكلەر</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>چېكىپ تۇرۇش ۋاقتى</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ئاۋازلىق ئەسكەرتىش</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>يوشۇرۇن ھالەت (سۆزلىرىمدىن ئۆگەنمىسۇن)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>تىل</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ئاۋاز ئېگىزلىكى</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>سىكانىرلاش سۈرئىتى</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>كۇنۇپكىلىق سىكانىرلاش</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قۇرلار بىرىدىن كېيىن بىرى گەۋدىلىنىدۇ. Space = كېيىنكى، Enter = تاللاش. سىرتقى كۇنۇپكىلار مۇشۇ ئىككى كۇنۇپكىدەك ئىشلەيدۇ.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>بەلگە ئاستىدا خەتكۈچ كۆرسىتىش</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ھەر سۆزنى دەرھال ئوقۇش</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>سۆزلەش سۈرئىتى</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ئاۋاز</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ھەمبەھىر كودى</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>قايتا كۆرسىتىش</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جۈملىنى ئوقۇش</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>قەدەمداشلاش تاماملاندى</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ئېلخەت</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>قەدەمداشلاش مەغلۇپ بولدى</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ئىم</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ساقلانغان نۇسخىلارنى چۈشۈرۈش</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>بۇ ئارخىپنى يۈكلەش</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>كىرگەن ھېسابات: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>كىرىش</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>چىقىش</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ھېسابات قۇرۇش</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>بۇلۇت قەدەمداشلاش (ئىختىيارىي)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>نېمە قوشماقچىسىز؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN خاتا</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ئارخىپنى ئۆچۈرۈش</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>«{name}» ئارخىپىنى تاختىسى ۋە ئىبارىلىرى بىلەن بىللە ئۆچۈرەمسىز؟ ئۇنىڭ بىر نۇسخىسى ساقلىنىدۇ.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>يېڭى ئارخىپ سۈپىتىدە</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ھۆججەتتىكى «{name}» بۇ يەردە ئاللىقاچان بار. ئۇنى يېڭى ئارخىپ سۈپىتىدە ئەكىرەمسىز ياكى بار ئارخىپنى ئۇنىڭ بىلەن ئالماشتۇرامسىز؟ بار ئارخىپنىڭ ئالدى بىلەن بىر نۇسخىسى ساقلىنىدۇ.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>بۇ ئارخىپ بۇ يەردە ئاللىقاچان بار</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ئالماشتۇرۇش</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>ئاخىرقى ئارخىپنى ئۆچۈرگىلى بولمايدۇ.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ئارخىپ ئۆچۈرۈلدى</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>ئارخىپ نامىنى ئۆزگەرتىش</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ئەسلىگە كەلتۈرۈش</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» نى {time} دىكى نۇسخا بىلەن ئالماشتۇرامسىز؟ ھازىرقى ھالەتنىڭ ئالدى بىلەن بىر نۇسخىسى ساقلىنىدۇ، شۇڭا بۇنى ئەسلىگە قايتۇرغىلى بولىدۇ.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>نۇسخا ئەسلىگە كەلتۈرۈلدى</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ئەسلىگە كەلتۈرۈش مەغلۇپ بولدى</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>كۇنۇپكىلار: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ساقلانغان نۇسخىلار</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>تېخى نۇسخا يوق. ھەر قېتىملىق ئۆزگەرتىشتىن كېيىن ئۇزاق ئۆتمەي بىر نۇسخا ساقلىنىدۇ.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>«{name}» كۇنۇپكىسى ئۆچۈرۈلسۇنمۇ؟ ياندۇرۇش ئۇنى قايتۇرىدۇ.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>«{name}» بېتىنى ۋە ئۇنىڭدىكى ھەممىنىمۇ ئۆچۈرۈش</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ئۆزگىرىشنى ساقلىغىلى بولمىدى. تاختا ئەسلىدىكىدەك.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ياندۇرۇش</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>قايتىلاش</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>بۇ بەتتە بوش كاتەكچە يوق. ھېچنېمە چاپلانمىدى.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>بەتكە يۆتكەش…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN نى ئۆزگەرتىش</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>نۆۋەتتىكى PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>يېڭى PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>يېڭى PIN نى قايتا</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>يېڭى PIN دا 4 تىن 8 گىچە رەقەم بولىدۇ.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>ئىككى يېڭى PIN ئوخشاش ئەمەس.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN ئۆزگەرتىلدى.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>خاتا PIN بەك كۆپ. {seconds} سېكۇنتتىن كېيىن قايتا سىناڭ.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>تەھرىرلەش ھالىتى {seconds} سېكۇنتتا ئاخىرلىشىدۇ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>تەھرىرلەش ھالىتىدە قېلىش</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>كاتەكچە چوڭلۇقى</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>قۇرلار</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ستونلار</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ئاچىدىغان بەت</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>يېڭى بەت</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>بەتنىڭ نامى</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ئاڭلاش</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>قىسقۇچ ئۆزى تۇرغان بەتنى ئاچالمايدۇ.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ئۇ بەت ئەمدى مەۋجۇت ئەمەس.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>بۇ كۇنۇپكا «{name}» بېتىنى ئاچمىسا، ئۇ يەرگە باشقا ھېچنېمە ئېلىپ بارمايدۇ.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>سۆزلىگۈچىنىڭ جىنسى</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>بەلگىلەنمىگەن</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ئايال</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ئەر</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» يېڭى ئارخىپ سۈپىتىدە ئەكىرىلسۇنمۇ؟</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>تاختىنى بېسىش</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>بارلىق بەتلەر</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>كۆرسىتىلگەن بەت</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>قەغەز</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>كاتەكلەر ئېكراندىكىدەك</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ھەر بەت بىر ۋاراققا</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>← {page}، {sheet}-ۋاراق</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>تاختا PDF قىلىپ ساقلاندى</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>تاختىنى بېسىشقا بولمىدى</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ئىشلىتىش دوكلاتى</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 كۈن</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 كۈن</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ھەممىسى</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ئەڭ كۆپ ئىشلىتىلگەن سۆزلەر</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>كۈنىگە سۆز</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>باش بەتتىن: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>تاختىدىكى ھېچ ئىشلىتىلمىگەن سۆزلەر</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV چىقىرىش</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>خاتىرىنى تازىلاش</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>بۇ سەپلىمىنىڭ ئىشلىتىش خاتىرىسى تازىلانسۇنمۇ؟ بۇنى ئەسلىگە كەلتۈرگىلى بولمايدۇ.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ئىشلىتىش خاتىرىسى تازىلاندى</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>يوشۇرۇن ھالەت ئوچۇق: سۆزلەر خاتىرىلەنمەيدۇ.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>بۇ مەزگىلدە سۆز يوق.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>يېقىنقى ئۇچۇرلار</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>ئىبارە قىلىپ ساقلاش</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>ئىبارىلىرىڭىزگە ساقلاندى</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ئىبارىنى تەھرىرلەش</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>يۇقىرىغا يۆتكەش</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>تۆۋەنگە يۆتكەش</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>قايتىش</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>سىكانىرلاش تەرتىپى</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>ئالدى بىلەن قۇرلار، ئاندىن تۈرلەر</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>بىر قېتىمدا بىر تۈر</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>تاللىغاندىن كېيىن توختاش</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>سىكانىرلاشنى ئالماشتۇرغۇچنىڭ تۇنجى بېسىلىشىدا باشلاش</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>كۆرسەتكۈچنى توختىتىپ تاللاش</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>تاقاق</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ئېنىق كۆرۈنىدىغان گەۋدىلەندۈرۈش</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>بۇ تىل كومپيۇتېرنىڭ كۇنۇپكا تاختىسى ۋە ئۇنىڭ كىرگۈزۈش ئۇسۇلى بىلەن يېزىلىدۇ.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>بوشلۇق</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ئۆچۈرۈش</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>بۇلۇت مۇلازىمېتىرى…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>تۈر ئادرېسى</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>ئاممىۋى ئاچقۇچ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ھېچقانداق بۇلۇت مۇلازىمېتىرى تەڭشەلمىگەن.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ئادرېس https://‎ بىلەن باشلىنىشى كېرەك (http://‎ پەقەت بۇ كومپيۇتېر ئۈچۈن).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>مۇلازىمېتىر جاۋاب بەرمەيۋاتىدۇ.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>بۇ Kalvo نىڭ بۇلۇت مۇلازىمېتىرى ئەمەس، ياكى ئاچقۇچ خاتا.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>كود بىلەن ئېچىش…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>ھەمبەھىر كودى 8 ھەرپ ۋە رەقەمدىن تۈزۈلىدۇ.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>بۇ كودلۇق نۇسخا يوق.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>يېڭى ھەمبەھىر كودى</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>«{name}» نۇسخىسىنى بۇلۇتتىن ئۆچۈرەمسىز؟ ئۇنىڭ ھەمبەھىر كودى ئىشلىمەيدۇ.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ھەممىسى</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>تۈر</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ھەرپ كۇنۇپكىلىرىنىڭ تەرتىپى</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>ئېلىپبە تەرتىپىدە</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ئەڭ كۆپ ئىشلىتىلىدىغانلىرى ئالدىدا</translation>
    </message>
</context>
</TS>
