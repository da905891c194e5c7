<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>رسائی</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>فقرہ شامل کریں</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>کارڈ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>فولڈر</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>توجہ دلائیں</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ذرا سنیے!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>بورڈ کا تبادلہ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>لیبل</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>بولا جانے والا متن</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>علامت منتخب کریں</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جملہ صاف کریں</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>وضاحت</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>فولڈر</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>اہم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>چیز</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>لوگ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>جگہ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>سوال</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>سماجی</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>عمل</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>بنائیں</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>آخری لفظ حذف کریں</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>رہنمائی</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ہمیشہ مفت</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ابھی مدد کریں</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>بٹن میں ترمیم کریں</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ترمیمی موڈ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN درج کریں</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ترمیمی موڈ سے باہر نکلیں</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>پروفائل ایکسپورٹ ہو گیا</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>پروفائل ایکسپورٹ کریں</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>گیلری سے</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>بڑا دکھائیں</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>مرکزی صفحہ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>بٹن چھپائیں</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>چھپے ہوئے بٹن اپنی جگہ پر رہتے ہیں، اس لیے کچھ نہیں ہلتا۔</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>پروفائل امپورٹ ہو گیا</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>امپورٹ ناکام رہا</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>پروفائل امپورٹ کریں</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>اپنا پیغام لکھیں…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>کی بورڈ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>اس ڈیوائس پر اس زبان کی کوئی آواز نہیں ہے۔ آپ سسٹم کی ترتیبات میں ایک آواز انسٹال کر سکتے ہیں۔</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>زبان تلاش کریں</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>مینو انگریزی میں نظر آتے ہیں؛ کارڈز کا ترجمہ ہو چکا ہے۔</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نیا پروفائل</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>بورڈ ایکسپورٹ کریں (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>بورڈ ایکسپورٹ ہو گیا</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>بورڈ امپورٹ کریں (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>بورڈ نئے پروفائل کے طور پر امپورٹ ہو گیا</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. علامتوں کو ٹیپ کریں – وہ بولی جاتی ہیں اور اوپر جمع ہوتی ہیں۔
2. جملے کی پٹی کو ٹیپ کریں تاکہ پورا جملہ بولا جائے۔
3. ترمیمی موڈ (تالے کا آئیکن، PIN 7096): بٹن بدلیں، تصاویر شامل کریں، پروفائلز کا انتظام کریں۔
4. سب کچھ آف لائن کام کرتا ہے – کلاؤڈ سنک اختیاری ہے۔

Kalvo AAC ہمیشہ کے لیے مفت ہے۔</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>چلیں، بات کریں!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC میں خوش آمدید</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فولڈر کھولیں</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>اگلا صفحہ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>پچھلا صفحہ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>براہ کرم حل کریں: {a} × {b} = ؟</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>بڑوں کے لیے</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ابھی کوئی فقرہ نہیں۔ اکثر بولے جانے والے جملے شامل کریں — ایک ٹیپ پر بولے جائیں گے۔</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>میرے فقرے</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ترمیمی موڈ کو غلطی سے ہونے والی تبدیلیوں سے بچاتا ہے</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>پروفائل کا نام</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>پروفائلز</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>علامت ہٹائیں</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>علامتیں تلاش کریں</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>دبائے رکھنے کا وقت</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>صوتی اشارے</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>انکوگنیٹو (میرے الفاظ سے نہ سیکھیں)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>آواز کی پچ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>اسکیننگ کی رفتار</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>سوئچ اسکیننگ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قطاریں ایک کے بعد ایک نمایاں ہوتی ہیں۔ Space = اگلا، Enter = منتخب کریں۔ بیرونی سوئچ انہی کیز کی طرح کام کرتے ہیں۔</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>علامتوں کے نیچے لیبل دکھائیں</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ہر لفظ فوراً بولیں</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>بولنے کی رفتار</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>آواز</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>شیئر کوڈ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>دوبارہ دکھائیں</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جملہ بولیں</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>سنک مکمل ہو گیا</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>سنک ناکام رہا</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>محفوظ کاپیاں ڈاؤن لوڈ کریں</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>یہ پروفائل اپ لوڈ کریں</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} کے طور پر سائن ان ہیں</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>سائن ان کریں</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>سائن آؤٹ کریں</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>اکاؤنٹ بنائیں</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>کلاؤڈ سنک (اختیاری)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>آپ کیا شامل کرنا چاہتے ہیں؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>غلط PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>پروفائل حذف کریں</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>کیا “{name}” پروفائل کو اس کے بورڈ اور فقروں سمیت حذف کرنا ہے؟ اس کی ایک محفوظ کاپی رکھی جائے گی۔</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>نئے پروفائل کے طور پر</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>فائل میں “{name}” ہے، جو یہاں پہلے سے موجود ہے۔ کیا اسے نئے پروفائل کے طور پر امپورٹ کرنا ہے، یا موجودہ پروفائل کو اس سے بدلنا ہے؟ موجودہ پروفائل کی پہلے محفوظ کاپی بنائی جائے گی۔</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>یہ پروفائل یہاں پہلے سے موجود ہے</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>بدلیں</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>آخری پروفائل حذف نہیں کیا جا سکتا۔</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>پروفائل حذف ہو گیا</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>پروفائل کا نام بدلیں</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>بحال کریں</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>کیا “{name}” کو {time} کی محفوظ کاپی سے بدلنا ہے؟ موجودہ حالت کی پہلے محفوظ کاپی بنائی جائے گی، اس لیے اسے واپس پلٹا جا سکتا ہے۔</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>محفوظ کاپی بحال ہو گئی</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>بحالی ناکام رہی</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>بٹن: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>محفوظ کاپیاں</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ابھی کوئی محفوظ کاپی نہیں۔ ہر تبدیلی کے تھوڑی دیر بعد ایک کاپی بن جاتی ہے۔</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>بٹن “{name}” حذف کریں؟ کالعدم کرنے سے یہ واپس آ جاتا ہے۔</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>صفحہ “{name}” اور اس پر موجود سب کچھ بھی حذف کریں</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>تبدیلی محفوظ نہیں ہو سکی۔ بورڈ پہلے جیسا ہے۔</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>کالعدم کریں</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>دوبارہ کریں</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>اس صفحے پر کوئی خالی خانہ نہیں ہے۔ کچھ بھی چسپاں نہیں ہوا۔</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>صفحے پر منتقل کریں…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN تبدیل کریں</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>موجودہ PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>نیا PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>نیا PIN دوبارہ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>نئے PIN میں 4 سے 8 ہندسے ہوتے ہیں۔</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>دونوں نئے PIN ایک جیسے نہیں ہیں۔</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN تبدیل ہو گیا ہے۔</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>بہت زیادہ غلط PIN۔ {seconds} سیکنڈ بعد دوبارہ کوشش کریں۔</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ترمیمی موڈ {seconds} سیکنڈ میں ختم ہو جائے گا</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ترمیمی موڈ میں رہیں</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>گرڈ کا سائز</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>قطاریں</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>کالم</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>کھلنے والا صفحہ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>نیا صفحہ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>صفحے کا نام</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>سنیں</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>فولڈر وہ صفحہ نہیں کھول سکتا جس پر وہ موجود ہے۔</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>وہ صفحہ اب موجود نہیں ہے۔</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>جب یہ بٹن صفحہ “{name}” نہیں کھولے گا تو وہاں کوئی اور چیز نہیں لے جائے گی۔</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>بولنے والے کی جنس</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>مقرر نہیں</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>مؤنث</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>مذکر</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>کیا “{name}” کو نئے پروفائل کے طور پر امپورٹ کریں؟</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>بورڈ پرنٹ کریں</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>تمام صفحات</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>دکھایا گیا صفحہ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>کاغذ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>خانے اسکرین کی طرح</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ہر صفحہ ایک شیٹ پر</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>← {page}، شیٹ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>بورڈ PDF کے طور پر محفوظ ہو گیا</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>بورڈ پرنٹ نہیں ہو سکا</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>استعمال کی رپورٹ</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 دن</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 دن</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>سب</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>سب سے زیادہ استعمال ہونے والے الفاظ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>روزانہ الفاظ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ہوم صفحے سے: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>بورڈ کے الفاظ جو کبھی استعمال نہیں ہوئے</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV برآمد کریں</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>لاگ صاف کریں</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>اس پروفائل کا استعمال لاگ صاف کریں؟ یہ واپس نہیں ہو سکتا۔</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>استعمال لاگ صاف ہو گیا</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>پوشیدہ موڈ آن ہے: الفاظ محفوظ نہیں ہوتے۔</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>اس مدت میں کوئی لفظ نہیں۔</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>حالیہ پیغامات</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>فقرے کے طور پر محفوظ کریں</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>آپ کے فقروں میں محفوظ ہو گیا</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>فقرے میں ترمیم کریں</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>اوپر لے جائیں</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>نیچے لے جائیں</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>اسکین کی ترتیب</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>پہلے قطاریں، پھر آئٹمز</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ایک وقت میں ایک آئٹم</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>انتخاب کے بعد وقفہ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>سوئچ کے پہلے دباؤ پر اسکیننگ شروع کریں</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>پوائنٹر ٹھہرا کر انتخاب</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>نمایاں ہائی لائٹ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>یہ زبان کمپیوٹر کے کی بورڈ اور اس کے ان پٹ طریقے سے لکھی جاتی ہے۔</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>اسپیس</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>بیک اسپیس</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>کلاؤڈ سرور…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>پروجیکٹ کا پتہ</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>عوامی کلید</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>کوئی کلاؤڈ سرور سیٹ نہیں ہے۔</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>پتہ https://‎ سے شروع ہونا چاہیے (http://‎ صرف اس کمپیوٹر کے لیے)۔</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>سرور جواب نہیں دے رہا۔</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>یہ Kalvo کا کلاؤڈ سرور نہیں ہے، یا کلید غلط ہے۔</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>کوڈ سے کھولیں…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>شیئر کوڈ میں 8 حروف اور ہندسے ہوتے ہیں۔</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>کسی کاپی کا یہ کوڈ نہیں ہے۔</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>نیا شیئر کوڈ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>کیا کاپی “{name}” کو کلاؤڈ سے حذف کریں؟ اس کا شیئر کوڈ کام کرنا بند کر دے گا۔</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>سب</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>زمرہ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>حروف کی کلیدوں کی ترتیب</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>حروفِ تہجی کے لحاظ سے</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>سب سے زیادہ استعمال ہونے والے پہلے</translation>
    </message>
</context>
</TS>
