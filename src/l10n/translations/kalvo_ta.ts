<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>அணுகல்தன்மை</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>சேர்</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>வாக்கியம் சேர்</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>அட்டை</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>கோப்புறை</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>கவனத்தை ஈர்</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>கொஞ்சம் கேளுங்கள்!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>பலகை இறக்குமதி/ஏற்றுமதி (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>நிறம்</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>லேபிள்</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>பேசப்படும் உரை</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>சின்னத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>வாக்கியத்தை அழி</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>விவரிப்பு</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>கோப்புறை</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>முக்கியம்</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>பொருள்</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>நபர்கள்</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>இடம்</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>கேள்வி</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>உரையாடல்</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>செயல்</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>உருவாக்கு</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>கடைசிச் சொல்லை நீக்கு</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ஆவணங்கள்</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>என்றும் இலவசம்</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>இப்போதே ஆதரியுங்கள்</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>பொத்தானைத் திருத்து</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>திருத்தப் பயன்முறை</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-ஐ உள்ளிடு</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>திருத்தப் பயன்முறையிலிருந்து வெளியேறு</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>சுயவிவரம் ஏற்றுமதி செய்யப்பட்டது</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>சுயவிவரத்தை ஏற்றுமதி செய்</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>கேலரியிலிருந்து</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>பெரிதாகக் காட்டு</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>முகப்பு</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>பொத்தானை மறை</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>மறைத்த பொத்தான்கள் தங்கள் இடத்திலேயே இருக்கும், அதனால் எதுவும் நகராது.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>சுயவிவரம் இறக்குமதி செய்யப்பட்டது</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>இறக்குமதி தோல்வியடைந்தது</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>சுயவிவரத்தை இறக்குமதி செய்</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>உங்கள் செய்தியைத் தட்டச்சு செய்யுங்கள்…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>விசைப்பலகை</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>இந்தச் சாதனத்தில் இந்த மொழிக்குக் குரல் இல்லை. சிஸ்டம் அமைப்புகளில் ஒரு குரலை நிறுவிக்கொள்ளலாம்.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>மொழியைத் தேடு</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>மெனுக்கள் ஆங்கிலத்தில் இருக்கும்; அட்டைகள் மொழிபெயர்க்கப்பட்டுள்ளன.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>புதிய சுயவிவரம்</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>பலகையை ஏற்றுமதி செய் (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>பலகை ஏற்றுமதி செய்யப்பட்டது</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>பலகையை இறக்குமதி செய் (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>பலகை புதிய சுயவிவரமாக இறக்குமதி செய்யப்பட்டது</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. சின்னங்களைத் தட்டுங்கள் – அவை பேசப்பட்டு மேலே சேர்ந்துகொண்டே வரும்.
2. முழு வாக்கியத்தையும் பேச வாக்கியப் பட்டையைத் தட்டுங்கள்.
3. திருத்தப் பயன்முறை (பூட்டு ஐகான், PIN 7096): பொத்தான்களை மாற்றலாம், படங்களைச் சேர்க்கலாம், சுயவிவரங்களை நிர்வகிக்கலாம்.
4. எல்லாமே இணையம் இல்லாமல் இயங்கும் – கிளவுட் ஒத்திசைவு கட்டாயமில்லை.

Kalvo AAC என்றும் இலவசம்.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>வாங்க, பேசலாம்!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC-க்கு வரவேற்கிறோம்</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>கோப்புறையைத் திற</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>அடுத்த பக்கம்</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>முந்தைய பக்கம்</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>இதைக் கணக்கிடுங்கள்: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>பெரியவர்களுக்கு</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>இன்னும் வாக்கியங்கள் இல்லை. அடிக்கடி சொல்லும் வாக்கியங்களைச் சேருங்கள் — ஒரே தட்டலில் அவை பேசப்படும்.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>என் வாக்கியங்கள்</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>தவறுதலான மாற்றங்களிலிருந்து திருத்தப் பயன்முறையைப் பாதுகாக்கும்</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>சுயவிவரப் பெயர்</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>சுயவிவரங்கள்</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>சின்னத்தை அகற்று</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>சின்னங்களைத் தேடு</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>தொட்டுப் பிடிக்கும் நேரம்</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ஒலிக் குறிப்புகள்</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>மறைநிலை (என் சொற்களிலிருந்து கற்காது)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>சுருதி</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ஸ்கேனிங் வேகம்</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ஸ்விட்ச் ஸ்கேனிங்</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>வரிசைகள் ஒன்றன்பின் ஒன்றாக ஹைலைட் ஆகும். Space = அடுத்தது, Enter = தேர்ந்தெடு. வெளிப்புற ஸ்விட்ச்கள் இந்த விசைகளைப் போலவே செயல்படும்.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>சின்னங்களின் கீழ் லேபிள்களைக் காட்டு</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ஒவ்வொரு சொல்லையும் உடனே பேசு</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>பேச்சு வேகம்</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>குரல்</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>பகிர்வுக் குறியீடு</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>மீண்டும் காட்டு</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>வாக்கியத்தைப் பேசு</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ஒத்திசைவு முடிந்தது</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ஒத்திசைவு தோல்வியடைந்தது</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>காப்புப் பிரதிகளைப் பதிவிறக்கு</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>இந்தச் சுயவிவரத்தைப் பதிவேற்று</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} ஆக உள்நுழைந்துள்ளீர்கள்</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>உள்நுழை</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>வெளியேறு</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>கணக்கை உருவாக்கு</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>கிளவுட் ஒத்திசைவு (விருப்பத்தேர்வு)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>எதைச் சேர்க்க விரும்புகிறீர்கள்?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>தவறான PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>சுயவிவரத்தை நீக்கு</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” சுயவிவரத்தை அதன் பலகை, வாக்கியங்களுடன் சேர்த்து நீக்கவா? அதன் காப்புப் பிரதி ஒன்று வைக்கப்படும்.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>புதிய சுயவிவரமாக</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>கோப்பில் உள்ள “{name}” ஏற்கெனவே இங்கே உள்ளது. அதைப் புதிய சுயவிவரமாக இறக்குமதி செய்யவா, அல்லது தற்போதுள்ளதை அதைக் கொண்டு மாற்றவா? தற்போதுள்ளதன் காப்புப் பிரதி முதலில் எடுக்கப்படும்.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>இந்தச் சுயவிவரம் ஏற்கெனவே இங்கே உள்ளது</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>மாற்று</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>கடைசிச் சுயவிவரத்தை நீக்க முடியாது.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>சுயவிவரம் நீக்கப்பட்டது</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>சுயவிவரத்தின் பெயரை மாற்று</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>மீட்டமை</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” சுயவிவரத்தை {time} அன்று எடுத்த காப்புப் பிரதியைக் கொண்டு மாற்றவா? தற்போதைய நிலையின் காப்புப் பிரதி முதலில் எடுக்கப்படும், எனவே இதைச் செயல்தவிர்க்கலாம்.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>காப்புப் பிரதி மீட்டமைக்கப்பட்டது</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>மீட்டமைத்தல் தோல்வியடைந்தது</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>பொத்தான்கள்: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>காப்புப் பிரதிகள்</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>இன்னும் காப்புப் பிரதிகள் இல்லை. ஒவ்வொரு மாற்றத்துக்கும் சிறிது நேரம் கழித்து ஒன்று எடுக்கப்படும்.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>பொத்தான் “{name}” நீக்கவா? செயல்தவிர் அதைத் திரும்பக் கொண்டுவரும்.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>பக்கம் “{name}” மற்றும் அதிலுள்ள அனைத்தையும் நீக்கு</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>மாற்றத்தைச் சேமிக்க முடியவில்லை. பலகை முன்பு போலவே உள்ளது.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>செயல்தவிர்</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>மீண்டும் செய்</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>இந்தப் பக்கத்தில் காலியான கட்டம் இல்லை. எதுவும் ஒட்டப்படவில்லை.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>பக்கத்துக்கு நகர்த்து…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN-ஐ மாற்று</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>தற்போதைய PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>புதிய PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>புதிய PIN மீண்டும்</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>புதிய PIN-இல் 4 முதல் 8 இலக்கங்கள் இருக்கும்.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>இரண்டு புதிய PIN-களும் ஒன்றாக இல்லை.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN மாற்றப்பட்டது.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>தவறான PIN-கள் அதிகம். {seconds} வினாடிகளில் மீண்டும் முயலவும்.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>திருத்தப் பயன்முறை {seconds} வினாடிகளில் முடியும்</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>திருத்தப் பயன்முறையில் தொடர்</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>கட்டத்தின் அளவு</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>வரிசைகள்</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>நெடுவரிசைகள்</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>திறக்கும் பக்கம்</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>புதிய பக்கம்</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>பக்கத்தின் பெயர்</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>கேள்</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ஒரு கோப்புறை தான் இருக்கும் பக்கத்தையே திறக்க முடியாது.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>அந்தப் பக்கம் இப்போது இல்லை.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>இந்தப் பொத்தான் “{name}” பக்கத்தைத் திறக்காதபோது, அங்கே வேறு எதுவும் கொண்டுசெல்லாது.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>பேசுபவரின் பாலினம்</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>அமைக்கப்படவில்லை</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>பெண்பால்</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ஆண்பால்</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” ஐப் புதிய சுயவிவரமாக இறக்குமதி செய்யவா?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>பலகையை அச்சிடு</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>எல்லாப் பக்கங்களும்</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>காட்டப்படும் பக்கம்</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>தாள் அளவு</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>கட்டங்கள் திரையில் உள்ளபடி</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ஒவ்வொரு பக்கமும் ஒரு தாளில்</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, தாள் {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>பலகை PDF ஆகச் சேமிக்கப்பட்டது</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>பலகையை அச்சிட முடியவில்லை</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>பயன்பாட்டு அறிக்கை</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 நாட்கள்</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 நாட்கள்</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>அனைத்தும்</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>அதிகம் பயன்படுத்திய சொற்கள்</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>நாளொன்றுக்குச் சொற்கள்</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>முகப்புப் பக்கத்திலிருந்து: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ஒருபோதும் பயன்படுத்தாத பலகைச் சொற்கள்</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ஏற்றுமதி</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>பதிவை அழி</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>இந்தச் சுயவிவரத்தின் பயன்பாட்டுப் பதிவை அழிக்கவா? இதைத் திரும்பப் பெற முடியாது.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>பயன்பாட்டுப் பதிவு அழிக்கப்பட்டது</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>மறைநிலை இயக்கத்தில் உள்ளது: சொற்கள் பதிவு செய்யப்படுவதில்லை.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>இந்தக் காலத்தில் சொற்கள் இல்லை.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>சமீபத்திய செய்திகள்</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>வாக்கியமாகச் சேமி</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>உங்கள் வாக்கியங்களில் சேமிக்கப்பட்டது</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>வாக்கியத்தைத் திருத்து</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>மேலே நகர்த்து</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>கீழே நகர்த்து</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ஸ்கேன் வரிசை</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>முதலில் வரிசைகள், பிறகு உருப்படிகள்</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ஒரு நேரத்தில் ஒரு உருப்படி</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>தேர்வுக்குப் பின் இடைநிறுத்தம்</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>சுவிட்சின் முதல் அழுத்தத்தில் ஸ்கேன் தொடங்கு</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>சுட்டியை நிறுத்தித் தேர்வு</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>முடக்கம்</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>தெளிவாகத் தெரியும் முன்னிலைப்படுத்தல்</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>இந்த மொழி கணினியின் விசைப்பலகை மற்றும் அதன் உள்ளீட்டு முறையால் தட்டச்சு செய்யப்படுகிறது.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>இடைவெளி</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>பின்நீக்கு</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>ஷிஃப்ட்</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>மேகச் சேவையகம்…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>திட்ட முகவரி</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>பொது விசை</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>மேகச் சேவையகம் எதுவும் அமைக்கப்படவில்லை.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>முகவரி https:// என்று தொடங்க வேண்டும் (http:// இந்தக் கணினிக்கு மட்டும்).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>சேவையகம் பதிலளிக்கவில்லை.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>இது Kalvo-க்கான மேகச் சேவையகம் அல்ல, அல்லது விசை தவறு.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>குறியீட்டால் திற…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>பகிர்வுக் குறியீட்டில் 8 எழுத்துகளும் எண்களும் உள்ளன.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>இந்தக் குறியீட்டுடன் எந்தக் காப்புப் பிரதியும் இல்லை.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>புதிய பகிர்வுக் குறியீடு</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>காப்புப் பிரதி “{name}”-ஐ மேகத்திலிருந்து நீக்கவா? அதன் பகிர்வுக் குறியீடு இனி வேலை செய்யாது.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>அனைத்தும்</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>வகை</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>எழுத்து விசைகளின் வரிசை</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>அகர வரிசைப்படி</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>அதிகம் பயன்படுபவை முதலில்</translation>
    </message>
</context>
</TS>
