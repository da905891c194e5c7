<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>యాక్సెసిబిలిటీ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>జోడించు</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>వాక్యం జోడించు</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>కార్డ్</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ఫోల్డర్</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>దృష్టిని ఆకర్షించు</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ఏమండీ, వినండి!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>బోర్డ్ దిగుమతి/ఎగుమతి (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>రంగు</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>లేబుల్</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>పలికే వచనం</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>చిహ్నం ఎంచుకో</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>వాక్యాన్ని క్లియర్ చేయి</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>వర్ణన</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ఫోల్డర్</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ముఖ్యం</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>వస్తువు</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>వ్యక్తులు</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>స్థానం</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ప్రశ్న</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>సంభాషణ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>చర్య</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>సృష్టించు</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>చివరి పదాన్ని తొలగించు</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>డాక్యుమెంటేషన్</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ఎప్పటికీ ఉచితం</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ఇప్పుడే మద్దతు ఇవ్వండి</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>బటన్‌ను సవరించు</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>సవరణ మోడ్</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>పిన్ నమోదు చేయి</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>సవరణ మోడ్ నుండి నిష్క్రమించు</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ప్రొఫైల్ ఎగుమతి అయింది</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ప్రొఫైల్ ఎగుమతి చేయి</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>గ్యాలరీ నుండి</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>పెద్దగా చూపించు</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>హోమ్</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>బటన్ దాచు</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>దాచిన బటన్‌లు తమ స్థానంలోనే ఉంటాయి, కాబట్టి ఏదీ కదలదు.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ప్రొఫైల్ దిగుమతి అయింది</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>దిగుమతి విఫలమైంది</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ప్రొఫైల్ దిగుమతి చేయి</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>మీ సందేశాన్ని టైప్ చేయండి…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>కీబోర్డ్</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ఈ పరికరంలో ఈ భాషకు వాయిస్ లేదు. సిస్టమ్ సెట్టింగ్‌లలో మీరు ఒక వాయిస్‌ను ఇన్‌స్టాల్ చేయవచ్చు.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>భాష కోసం వెతకండి</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>మెనూలు ఇంగ్లీష్‌లో కనిపిస్తాయి; కార్డ్‌లు అనువదించబడ్డాయి.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>కొత్త ప్రొఫైల్</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>బోర్డ్ ఎగుమతి చేయి (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>బోర్డ్ ఎగుమతి అయింది</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>బోర్డ్ దిగుమతి చేయి (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>బోర్డ్ కొత్త ప్రొఫైల్‌గా దిగుమతి అయింది</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. చిహ్నాలను నొక్కండి – అవి వినిపిస్తాయి, పైన వరుసగా చేరుతాయి.
2. మొత్తం వాక్యాన్ని వినిపించడానికి వాక్య పట్టీని నొక్కండి.
3. సవరణ మోడ్ (తాళం ఐకాన్, పిన్ 7096): బటన్‌లు మార్చండి, ఫోటోలు జోడించండి, ప్రొఫైల్‌లను నిర్వహించండి.
4. అన్నీ ఇంటర్నెట్ లేకుండానే పనిచేస్తాయి – క్లౌడ్ సింక్ ఐచ్ఛికం.

Kalvo AAC ఎప్పటికీ ఉచితం.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>మాట్లాడదాం!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC కి స్వాగతం</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ఫోల్డర్ తెరువు</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>తర్వాతి పేజీ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>మునుపటి పేజీ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>దయచేసి లెక్క చేయండి: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>పెద్దల కోసం</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ఇంకా వాక్యాలు లేవు. తరచుగా వాడే వాక్యాలను జోడించండి — ఒక్క నొక్కుతో అవి వినిపిస్తాయి.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>నా వాక్యాలు</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>సవరణ మోడ్‌ను పొరపాటు మార్పుల నుండి కాపాడుతుంది</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ప్రొఫైల్ పేరు</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ప్రొఫైల్‌లు</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>చిహ్నాన్ని తీసివేయి</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>సేవ్ చేయి</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>చిహ్నాల కోసం వెతకండి</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>సెట్టింగ్‌లు</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>తాకి పట్టుకునే సమయం</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>శబ్ద సూచనలు</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>అజ్ఞాత మోడ్ (నా పదాల నుండి నేర్చుకోదు)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>పిచ్</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>స్కానింగ్ వేగం</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>స్విచ్ స్కానింగ్</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>వరుసలు ఒకదాని తర్వాత ఒకటి హైలైట్ అవుతాయి. Space = తర్వాతిది, Enter = ఎంచుకో. బయటి స్విచ్‌లు ఈ కీల లాగే పనిచేస్తాయి.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>చిహ్నాల కింద లేబుల్స్ చూపించు</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ప్రతి పదాన్ని వెంటనే పలుకు</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>మాట్లాడే వేగం</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>వాయిస్</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>షేర్ కోడ్</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>మళ్ళీ చూపించు</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>వాక్యాన్ని పలుకు</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>సింక్ పూర్తయింది</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ఈమెయిల్</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>సింక్ విఫలమైంది</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>పాస్‌వర్డ్</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>బ్యాకప్‌లను డౌన్‌లోడ్ చేయి</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ఈ ప్రొఫైల్‌ను అప్‌లోడ్ చేయి</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} గా సైన్ ఇన్ అయ్యారు</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>సైన్ ఇన్ చేయి</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>సైన్ అవుట్ చేయి</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ఖాతాను సృష్టించు</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>క్లౌడ్ సింక్ (ఐచ్ఛికం)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>మీరు ఏమి జోడించాలనుకుంటున్నారు?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>తప్పు పిన్</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ప్రొఫైల్‌ను తొలగించు</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” ప్రొఫైల్‌ను దాని బోర్డ్, వాక్యాలతో సహా తొలగించాలా? దాని బ్యాకప్ ఒకటి ఉంచబడుతుంది.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>కొత్త ప్రొఫైల్‌గా</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ఫైల్‌లో ఉన్న “{name}” ఇప్పటికే ఇక్కడ ఉంది. దీన్ని కొత్త ప్రొఫైల్‌గా దిగుమతి చేయాలా, లేదా ఇప్పటికే ఉన్నదాన్ని దీనితో భర్తీ చేయాలా? ఇప్పటికే ఉన్నదాని బ్యాకప్ ముందుగా తీసుకోబడుతుంది.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ఈ ప్రొఫైల్ ఇప్పటికే ఇక్కడ ఉంది</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>భర్తీ చేయి</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>చివరి ప్రొఫైల్‌ను తొలగించడం సాధ్యం కాదు.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ప్రొఫైల్ తొలగించబడింది</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>ప్రొఫైల్ పేరు మార్చు</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>పునరుద్ధరించు</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” ను {time} నాటి బ్యాకప్‌తో భర్తీ చేయాలా? ప్రస్తుత స్థితి బ్యాకప్ ముందుగా తీసుకోబడుతుంది, కాబట్టి దీన్ని రద్దు చేయవచ్చు.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>బ్యాకప్ పునరుద్ధరించబడింది</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>పునరుద్ధరణ విఫలమైంది</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>బటన్‌లు: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>బ్యాకప్‌లు</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ఇంకా బ్యాకప్‌లు లేవు. ప్రతి మార్పు తర్వాత కొద్దిసేపటికే ఒక బ్యాకప్ తీసుకోబడుతుంది.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>బటన్ “{name}” తొలగించాలా? రద్దుచేయడం దాన్ని తిరిగి తెస్తుంది.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>పేజీ “{name}” ను, దానిపై ఉన్న అన్నింటినీ కూడా తొలగించు</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>మార్పును సేవ్ చేయలేకపోయాం. బోర్డు ఇదివరకులాగే ఉంది.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>అన్‌డూ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>రీడూ</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ఈ పేజీలో ఖాళీ గడి లేదు. ఏదీ అతికించలేదు.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>పేజీకి తరలించు…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>పిన్ మార్చండి</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>ప్రస్తుత పిన్</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>కొత్త పిన్</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>కొత్త పిన్ మళ్లీ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>కొత్త పిన్‌లో 4 నుండి 8 అంకెలు ఉంటాయి.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>రెండు కొత్త పిన్‌లు ఒకేలా లేవు.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>పిన్ మార్చబడింది.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>చాలా తప్పు పిన్‌లు. {seconds} సెకన్ల తర్వాత మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>సవరణ మోడ్ {seconds} సెకన్లలో ముగుస్తుంది</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>సవరణ మోడ్‌లోనే ఉండండి</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>గ్రిడ్ పరిమాణం</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>వరుసలు</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>నిలువు వరుసలు</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>తెరిచే పేజీ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>కొత్త పేజీ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>పేజీ పేరు</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>వినండి</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ఫోల్డర్ తాను ఉన్న పేజీనే తెరవలేదు.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ఆ పేజీ ఇప్పుడు లేదు.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>ఈ బటన్ పేజీ “{name}” ను తెరవడం ఆపిన తర్వాత అక్కడికి మరేదీ తీసుకెళ్లదు.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>మాట్లాడేవారి లింగం</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>సెట్ చేయలేదు</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>స్త్రీలింగం</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>పుంలింగం</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” ను కొత్త ప్రొఫైల్‌గా దిగుమతి చేయాలా?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>బోర్డ్‌ను ముద్రించు</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>అన్ని పేజీలు</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>చూపిన పేజీ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>కాగితం</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>గళ్లు తెరపై ఉన్నట్లే</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ప్రతి పేజీ ఒక షీట్‌లో</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, షీట్ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>బోర్డ్ PDFగా సేవ్ అయింది</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>బోర్డ్‌ను ముద్రించలేకపోయాం</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>వినియోగ నివేదిక</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 రోజులు</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 రోజులు</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>అన్నీ</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ఎక్కువగా వాడిన పదాలు</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>రోజుకు పదాలు</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>హోమ్ పేజీ నుండి: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ఎప్పుడూ వాడని బోర్డ్ పదాలు</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ఎగుమతి చేయి</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>లాగ్‌ను తుడిచివేయి</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ఈ ప్రొఫైల్ వినియోగ లాగ్‌ను తుడిచివేయాలా? దీన్ని రద్దు చేయలేరు.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>వినియోగ లాగ్ తుడిచివేయబడింది</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>అజ్ఞాత మోడ్ ఆన్‌లో ఉంది: పదాలు నమోదు కావు.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ఈ వ్యవధిలో పదాలు లేవు.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>ఇటీవలి సందేశాలు</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>వాక్యంగా సేవ్ చేయి</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>మీ వాక్యాలలో సేవ్ చేయబడింది</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>వాక్యాన్ని సవరించు</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>పైకి జరుపు</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>కిందికి జరుపు</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>వెనుకకు</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>స్కాన్ క్రమం</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>ముందు వరుసలు, తర్వాత అంశాలు</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ఒకసారి ఒక అంశం</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>ఎంపిక తర్వాత విరామం</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>స్విచ్ మొదటి నొక్కుడుతో స్కానింగ్ ప్రారంభించు</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>పాయింటర్‌ను నిలిపి ఎంపిక</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ఆఫ్</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>స్పష్టంగా కనిపించే హైలైట్</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ఈ భాషను కంప్యూటర్ కీబోర్డ్ మరియు దాని ఇన్‌పుట్ పద్ధతితో టైప్ చేస్తారు.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>స్పేస్</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>బ్యాక్‌స్పేస్</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>షిఫ్ట్</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>క్లౌడ్ సర్వర్…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ప్రాజెక్ట్ చిరునామా</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>పబ్లిక్ కీ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>క్లౌడ్ సర్వర్ ఏదీ సెట్ చేయలేదు.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>చిరునామా https://తో మొదలవ్వాలి (http:// ఈ కంప్యూటర్‌కు మాత్రమే).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>సర్వర్ స్పందించడం లేదు.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ఇది Kalvo కోసం క్లౌడ్ సర్వర్ కాదు, లేదా కీ తప్పు.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>కోడ్‌తో తెరువు…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>షేర్ కోడ్‌లో 8 అక్షరాలు, అంకెలు ఉంటాయి.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ఈ కోడ్‌తో ఏ బ్యాకప్ లేదు.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>కొత్త షేర్ కోడ్</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>బ్యాకప్ “{name}”ను క్లౌడ్ నుండి తొలగించాలా? దాని షేర్ కోడ్ ఇకపై పనిచేయదు.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>అన్నీ</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>వర్గం</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>అక్షర కీల క్రమం</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>అక్షర క్రమంలో</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ఎక్కువగా వాడేవి ముందు</translation>
    </message>
</context>
</TS>
