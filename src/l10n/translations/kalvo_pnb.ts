<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pnb">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>رسائی</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>جوڑو</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>فقرہ جوڑو</translation>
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
        <translation>دھیان کھچو</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>سنو جی!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>بورڈ دا وٹاندرا (Open Board Format)</translation>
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
        <translation>بولی جان والی لکھت</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>رد کرو</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>نشان چنو</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>جملہ صاف کرو</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>بیان</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>فولڈر</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ضروری</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>شے</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>لوک</translation>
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
        <translation>میل جول</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>کم</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>بناؤ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>مٹاؤ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>آخری لفظ مٹاؤ</translation>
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
        <translation>ہن مدد کرو</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>بٹن ایڈٹ کرو</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ایڈٹ موڈ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN لکھو</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ایڈٹ موڈ توں باہر نکلو</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>پروفائل ایکسپورٹ ہو گیا</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>پروفائل ایکسپورٹ کرو</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>گیلری توں</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>وڈا کر کے وکھاؤ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>مڈھلا صفحہ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>بٹن لکاؤ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>لکے ہوئے بٹن اپنی تھاں تے رہندے نیں، ایس لئی کجھ نئیں ہلدا۔</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>پروفائل امپورٹ ہو گیا</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>امپورٹ نئیں ہو سکیا</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>پروفائل امپورٹ کرو</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>اپنا سنیہا لکھو…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>کی بورڈ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ایس ڈیوائس وچ ایس بولی لئی کوئی آواز نئیں۔ تسیں سسٹم سیٹنگاں وچ اک آواز انسٹال کر سکدے او۔</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>بولی لبھو</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>مینو انگریزی وچ دسدے نیں؛ کارڈاں دا ترجمہ ہو چکیا اے۔</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نواں پروفائل</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>بورڈ ایکسپورٹ کرو (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>بورڈ ایکسپورٹ ہو گیا</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>بورڈ امپورٹ کرو (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>بورڈ نویں پروفائل وجوں امپورٹ ہو گیا</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٹھیک اے</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. نشاناں تے ٹیپ کرو – اوہ بولے جاندے نیں تے اُتے جمع ہوندے نیں۔
2. جملے دی پٹی تے ٹیپ کرو تاں جو پورا جملہ بولیا جاوے۔
3. ایڈٹ موڈ (جندرے دا آئیکن، PIN 7096): بٹن بدلو، تصویراں جوڑو، پروفائلاں دا انتظام کرو۔
4. سب کجھ آف لائن چلدا اے – کلاؤڈ سنک لازمی نئیں۔

Kalvo AAC ہمیشہ لئی مفت اے۔</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>آؤ گلاں کریے!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC وچ جی آیاں نوں</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فولڈر کھولو</translation>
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
        <translation>مہربانی کر کے حل کرو: {a} × {b} = ؟</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>وڈیاں لئی</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>حالے کوئی فقرہ نئیں۔ اکثر ورتے جان والے جملے جوڑو — اک ٹیپ نال بولے جان گے۔</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>میرے فقرے</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ایڈٹ موڈ نوں انجانے وچ ہون والیاں تبدیلیاں توں بچاندا اے</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>پروفائل دا ناں</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>پروفائلاں</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>نشان ہٹاؤ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>محفوظ کرو</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>نشان لبھو</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>سیٹنگاں</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>دبا کے رکھن دا ویلا</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>آواز والے اشارے</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>انکوگنیٹو (میرے لفظاں توں نہ سکھو)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>بولی</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>آواز دی پچ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>اسکیننگ دی رفتار</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>سوئچ اسکیننگ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>قطاراں اک دوجے مگروں نمایاں ہوندیاں نیں۔ Space = اگلا، Enter = چنو۔ باہرلے سوئچ ایہناں کیز وانگوں کم کردے نیں۔</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>نشاناں تھلے لیبل وکھاؤ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ہر لفظ فوراً بولو</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>بولن دی رفتار</translation>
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
        <translation>مڑ وکھاؤ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>جملہ بولو</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>سنک پورا ہو گیا</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>سنک نئیں ہو سکیا</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>سانبھیاں کاپیاں ڈاؤن لوڈ کرو</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ایہ پروفائل اپ لوڈ کرو</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} نال سائن ان او</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>سائن ان کرو</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>سائن آؤٹ کرو</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>اکاؤنٹ بناؤ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>کلاؤڈ سنک (مرضی نال)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>تسیں کیہ جوڑنا چاہندے او؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>غلط PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>پروفائل مٹاؤ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>کیہ “{name}” پروفائل نوں اوہدے بورڈ تے فقریاں سمیت مٹانا اے؟ ایہدی اک سانبھی کاپی رکھی جاوے گی۔</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>نویں پروفائل وجوں</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>فائل وچ “{name}” اے، جیہڑا ایتھے پہلاں ای موجود اے۔ کیہ ایہنوں نویں پروفائل وجوں امپورٹ کرنا اے، یا موجودہ پروفائل نوں ایہدے نال بدلنا اے؟ موجودہ پروفائل دی پہلاں سانبھی کاپی بنائی جاوے گی۔</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ایہ پروفائل ایتھے پہلاں ای موجود اے</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>بدلو</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>آخری پروفائل نئیں مٹایا جا سکدا۔</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>پروفائل مٹا دتا گیا</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>پروفائل دا ناں بدلو</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>واپس لیاؤ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>کیہ “{name}” نوں {time} والی سانبھی کاپی نال بدلنا اے؟ ہن والی حالت دی پہلاں سانبھی کاپی بنائی جاوے گی، ایس لئی ایہنوں واپس پلٹیا جا سکدا اے۔</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>سانبھی کاپی واپس آ گئی</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>واپس نئیں لیایا جا سکیا</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>بٹن: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>سانبھیاں کاپیاں</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>حالے کوئی سانبھی کاپی نئیں۔ ہر تبدیلی توں تھوڑی دیر بعد اک کاپی بن جاندی اے۔</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>بٹن “{name}” مٹانا اے؟ واپس کرن نال ایہ مڑ آ جاندا اے۔</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>صفحہ “{name}” تے اوہدے اُتے سب کجھ وی مٹاؤ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>تبدیلی محفوظ نہیں ہو سکی۔ بورڈ پہلاں ورگا اے۔</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>واپس کرو</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>فیر کرو</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ایس صفحے تے کوئی خالی خانہ نہیں۔ کجھ وی نہیں چپکایا گیا۔</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>صفحے تے لے جاؤ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN بدلو</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>ہُݨ والا PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>نواں PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>نواں PIN فیر توں</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>نویں PIN وچ 4 توں 8 ہندسے ہوندے نیں۔</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>دوویں نویں PIN اِکو جہے نئیں۔</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN بدل دتا گیا اے۔</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>بہت سارے غلط PIN۔ {seconds} سیکنڈ مگروں فیر کوشش کرو۔</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ایڈٹ موڈ {seconds} سیکنڈ وچ مُک جاوے گا</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ایڈٹ موڈ وچ رہو</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>گرڈ دا سائز</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>قطاراں</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>کالم</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>کھُلن والا صفحہ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>نواں صفحہ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>صفحے دا ناں</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>سُݨو</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>فولڈر اوہ صفحہ نئیں کھول سکدا جیہدے اُتے اوہ اے۔</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>اوہ صفحہ ہُݨ نئیں رہیا۔</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>جدوں ایہہ بٹن صفحہ “{name}” نئیں کھولے گا، اوتھے ہور کجھ نئیں لے جاوے گا۔</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>بولن والے دی جنس</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>مقرر نئیں</translation>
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
        <translation>کیہ “{name}” نوں نویں پروفائل وجوں امپورٹ کرنا اے؟</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>بورڈ چھاپو</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>سارے صفحے</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>وکھایا گیا صفحہ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>کاغذ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>خانے سکرین وانگوں</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ہر صفحہ اک ورقے اتے</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>← {page}، ورقہ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>بورڈ PDF بنا کے سانبھ لیا</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>بورڈ چھاپیا نہیں جا سکیا</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ورتن دی رپورٹ</translation>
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
        <translation>سارے</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>سب توں ودھ ورتے گئے لفظ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>روزانہ لفظ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>گھر صفحے توں: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>بورڈ دے لفظ جیہڑے کدی نہیں ورتے گئے</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV برآمد کرو</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>لاگ صاف کرو</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ایس پروفائل دا ورتن لاگ صاف کرنا اے؟ ایہہ واپس نہیں ہو سکدا۔</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ورتن لاگ صاف ہو گیا</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>لکیا موڈ چالو اے: لفظ سانبھے نہیں جاندے۔</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ایس ویلے وچ کوئی لفظ نہیں۔</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>نویں سنیہے</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>فقرے وانگوں سانبھو</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>تہاڈے فقریاں وچ سانبھ لیا گیا</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>فقرہ بدلو</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>اُتے لے جاؤ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>تھلے لے جاؤ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>پچھے</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>اسکین دی ترتیب</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>پہلاں قطاراں، فیر چیزاں</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>اک ویلے اک چیز</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>چوݨ توں بعد وقفہ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>سوئچ دے پہلے دباؤ تے اسکیننگ شروع کرو</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>پوائنٹر ٹھہرا کے چوݨ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>صاف دسݨ والی ہائی لائٹ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ایہہ زبان کمپیوٹر دے کی بورڈ تے اوہدے ان پٹ طریقے نال لکھی جاندی اے۔</translation>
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
        <translation>پراجیکٹ دا پتہ</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>عوامی چابی</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>کوئی کلاؤڈ سرور سیٹ نئیں۔</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>پتہ https://‎ نال شروع ہونا چاہیدا اے (http://‎ صرف ایس کمپیوٹر لئی)۔</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>سرور جواب نئیں دیندا۔</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ایہ Kalvo دا کلاؤڈ سرور نئیں، یا چابی غلط اے۔</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>کوڈ نال کھولو…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>شیئر کوڈ وچ 8 اکھر تے ہندسے ہوندے نیں۔</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>کسے کاپی دا ایہ کوڈ نئیں۔</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>نواں شیئر کوڈ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>کاپی “{name}” نوں کلاؤڈ توں مٹاؤ؟ ایہدا شیئر کوڈ کم کرنا چھڈ دیوے گا۔</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>سارے</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>زمرہ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>اکھر کنجیاں دی ترتیب</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>حروف تہجی دے حساب نال</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>سب توں ودھ ورتے جان والے پہلاں</translation>
    </message>
</context>
</TS>
