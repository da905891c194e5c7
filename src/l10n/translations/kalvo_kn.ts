<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ಪ್ರವೇಶಿಸುವಿಕೆ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ಸೇರಿಸಿ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ವಾಕ್ಯ ಸೇರಿಸಿ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ಕಾರ್ಡ್</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ಫೋಲ್ಡರ್</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ಗಮನ ಸೆಳೆಯಿರಿ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ಸ್ವಲ್ಪ ಕೇಳಿ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ಬೋರ್ಡ್ ಆಮದು/ರಫ್ತು (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ಬಣ್ಣ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ಲೇಬಲ್</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ಹೇಳಲಾಗುವ ಪಠ್ಯ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ರದ್ದುಮಾಡಿ</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ಚಿಹ್ನೆ ಆರಿಸಿ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ವಾಕ್ಯ ತೆರವುಗೊಳಿಸಿ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ವಿವರಣೆ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ಫೋಲ್ಡರ್</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ಮುಖ್ಯ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ವಸ್ತು</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ಜನರು</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ಸ್ಥಾನ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ಪ್ರಶ್ನೆ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ಮಾತುಕತೆ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ಕ್ರಿಯೆ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ರಚಿಸಿ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ಅಳಿಸಿ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ಕೊನೆಯ ಪದ ಅಳಿಸಿ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ದಸ್ತಾವೇಜು</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ಯಾವಾಗಲೂ ಉಚಿತ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ಈಗಲೇ ಬೆಂಬಲಿಸಿ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ಬಟನ್ ಎಡಿಟ್ ಮಾಡಿ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ಎಡಿಟ್ ಮೋಡ್</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ಪಿನ್ ನಮೂದಿಸಿ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ಎಡಿಟ್ ಮೋಡ್‌ನಿಂದ ನಿರ್ಗಮಿಸಿ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ಪ್ರೊಫೈಲ್ ರಫ್ತು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ಪ್ರೊಫೈಲ್ ರಫ್ತು ಮಾಡಿ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ಗ್ಯಾಲರಿಯಿಂದ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ದೊಡ್ಡದಾಗಿ ತೋರಿಸಿ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ಮುಖಪುಟ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ಬಟನ್ ಮರೆಮಾಡಿ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ಮರೆಮಾಡಿದ ಬಟನ್‌ಗಳು ತಮ್ಮ ಜಾಗದಲ್ಲೇ ಇರುತ್ತವೆ, ಹಾಗಾಗಿ ಏನೂ ಸರಿಯುವುದಿಲ್ಲ.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ಪ್ರೊಫೈಲ್ ಆಮದು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ಆಮದು ವಿಫಲವಾಗಿದೆ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ಪ್ರೊಫೈಲ್ ಆಮದು ಮಾಡಿ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ನಿಮ್ಮ ಸಂದೇಶ ಟೈಪ್ ಮಾಡಿ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ಕೀಬೋರ್ಡ್</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ಈ ಸಾಧನದಲ್ಲಿ ಈ ಭಾಷೆಗೆ ಧ್ವನಿ ಇಲ್ಲ. ಸಿಸ್ಟಂ ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ನೀವು ಒಂದು ಧ್ವನಿಯನ್ನು ಇನ್‌ಸ್ಟಾಲ್ ಮಾಡಬಹುದು.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ಭಾಷೆ ಹುಡುಕಿ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ಮೆನುಗಳು ಇಂಗ್ಲಿಷ್‌ನಲ್ಲಿ ಕಾಣುತ್ತವೆ; ಕಾರ್ಡ್‌ಗಳು ಅನುವಾದಗೊಂಡಿವೆ.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ಹೊಸ ಪ್ರೊಫೈಲ್</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ಬೋರ್ಡ್ ರಫ್ತು ಮಾಡಿ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ಬೋರ್ಡ್ ರಫ್ತು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ಬೋರ್ಡ್ ಆಮದು ಮಾಡಿ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ಬೋರ್ಡ್ ಅನ್ನು ಹೊಸ ಪ್ರೊಫೈಲ್ ಆಗಿ ಆಮದು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. ಚಿಹ್ನೆಗಳನ್ನು ಟ್ಯಾಪ್ ಮಾಡಿ – ಅವು ಕೇಳಿಸುತ್ತವೆ ಮತ್ತು ಮೇಲೆ ಸೇರುತ್ತಾ ಹೋಗುತ್ತವೆ.
2. ಇಡೀ ವಾಕ್ಯವನ್ನು ಕೇಳಿಸಲು ವಾಕ್ಯ ಪಟ್ಟಿಯನ್ನು ಟ್ಯಾಪ್ ಮಾಡಿ.
3. ಎಡಿಟ್ ಮೋಡ್ (ಬೀಗದ ಐಕಾನ್, ಪಿನ್ 7096): ಬಟನ್‌ಗಳನ್ನು ಬದಲಿಸಿ, ಫೋಟೋ ಸೇರಿಸಿ, ಪ್ರೊಫೈಲ್‌ಗಳನ್ನು ನಿರ್ವಹಿಸಿ.
4. ಎಲ್ಲವೂ ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದೆ ಕೆಲಸ ಮಾಡುತ್ತದೆ – ಕ್ಲೌಡ್ ಸಿಂಕ್ ಐಚ್ಛಿಕ.

Kalvo AAC ಯಾವಾಗಲೂ ಉಚಿತ.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ಬನ್ನಿ, ಮಾತಾಡೋಣ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC ಗೆ ಸ್ವಾಗತ</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ಫೋಲ್ಡರ್ ತೆರೆಯಿರಿ</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>ಮುಂದಿನ ಪುಟ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>ಹಿಂದಿನ ಪುಟ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>ದಯವಿಟ್ಟು ಲೆಕ್ಕ ಮಾಡಿ: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>ದೊಡ್ಡವರಿಗಾಗಿ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ಇನ್ನೂ ಯಾವುದೇ ವಾಕ್ಯಗಳಿಲ್ಲ. ಆಗಾಗ ಬಳಸುವ ವಾಕ್ಯಗಳನ್ನು ಸೇರಿಸಿ — ಒಂದೇ ಟ್ಯಾಪ್‌ನಲ್ಲಿ ಅವು ಕೇಳಿಸುತ್ತವೆ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ನನ್ನ ವಾಕ್ಯಗಳು</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ಆಕಸ್ಮಿಕ ಬದಲಾವಣೆಗಳಿಂದ ಎಡಿಟ್ ಮೋಡ್ ಅನ್ನು ರಕ್ಷಿಸುತ್ತದೆ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ಪ್ರೊಫೈಲ್ ಹೆಸರು</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ಪ್ರೊಫೈಲ್‌ಗಳು</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ಚಿಹ್ನೆ ತೆಗೆದುಹಾಕಿ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ಉಳಿಸಿ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ಚಿಹ್ನೆಗಳನ್ನು ಹುಡುಕಿ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ಸ್ಪರ್ಶ ಹಿಡಿಯುವ ಸಮಯ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ಧ್ವನಿ ಸೂಚನೆಗಳು</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ಅಜ್ಞಾತ (ನನ್ನ ಪದಗಳಿಂದ ಕಲಿಕೆ ಇಲ್ಲ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ಭಾಷೆ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ಪಿಚ್</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ಸ್ಕ್ಯಾನಿಂಗ್ ವೇಗ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ಸ್ವಿಚ್ ಸ್ಕ್ಯಾನಿಂಗ್</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ಸಾಲುಗಳು ಒಂದರ ನಂತರ ಒಂದು ಹೈಲೈಟ್ ಆಗುತ್ತವೆ. Space = ಮುಂದಿನದು, Enter = ಆರಿಸಿ. ಬಾಹ್ಯ ಸ್ವಿಚ್‌ಗಳು ಈ ಕೀಗಳಂತೆಯೇ ಕೆಲಸ ಮಾಡುತ್ತವೆ.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ಚಿಹ್ನೆಗಳ ಕೆಳಗೆ ಲೇಬಲ್ ತೋರಿಸಿ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ಪ್ರತಿ ಪದವನ್ನು ತಕ್ಷಣ ಹೇಳಿ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ಮಾತಿನ ವೇಗ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ಧ್ವನಿ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ಹಂಚಿಕೆ ಕೋಡ್</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ಮತ್ತೆ ತೋರಿಸಿ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ವಾಕ್ಯ ಹೇಳಿ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ಸಿಂಕ್ ಪೂರ್ಣಗೊಂಡಿದೆ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ಇಮೇಲ್</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ಸಿಂಕ್ ವಿಫಲವಾಗಿದೆ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ಪಾಸ್‌ವರ್ಡ್</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ಬ್ಯಾಕಪ್‌ಗಳನ್ನು ಡೌನ್‌ಲೋಡ್ ಮಾಡಿ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ಈ ಪ್ರೊಫೈಲ್ ಅಪ್‌ಲೋಡ್ ಮಾಡಿ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} ಆಗಿ ಸೈನ್ ಇನ್ ಆಗಿದೆ</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ಸೈನ್ ಇನ್ ಮಾಡಿ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ಸೈನ್ ಔಟ್ ಮಾಡಿ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ಖಾತೆ ರಚಿಸಿ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ಕ್ಲೌಡ್ ಸಿಂಕ್ (ಐಚ್ಛಿಕ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ನೀವು ಏನು ಸೇರಿಸಲು ಬಯಸುತ್ತೀರಿ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ತಪ್ಪು ಪಿನ್</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ಪ್ರೊಫೈಲ್ ಅಳಿಸಿ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” ಪ್ರೊಫೈಲ್ ಅನ್ನು ಅದರ ಬೋರ್ಡ್ ಮತ್ತು ವಾಕ್ಯಗಳ ಸಹಿತ ಅಳಿಸಬೇಕೆ? ಅದರ ಒಂದು ಬ್ಯಾಕಪ್ ಉಳಿಸಿಡಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>ಹೊಸ ಪ್ರೊಫೈಲ್ ಆಗಿ</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ಫೈಲ್‌ನಲ್ಲಿ “{name}” ಇದೆ, ಅದು ಈಗಾಗಲೇ ಇಲ್ಲಿದೆ. ಅದನ್ನು ಹೊಸ ಪ್ರೊಫೈಲ್ ಆಗಿ ಆಮದು ಮಾಡಬೇಕೆ, ಅಥವಾ ಈಗಿರುವುದನ್ನು ಇದರಿಂದ ಬದಲಿಸಬೇಕೆ? ಈಗಿರುವ ಪ್ರೊಫೈಲ್‌ನ ಬ್ಯಾಕಪ್ ಅನ್ನು ಮೊದಲು ಉಳಿಸಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ಈ ಪ್ರೊಫೈಲ್ ಈಗಾಗಲೇ ಇಲ್ಲಿದೆ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ಬದಲಿಸಿ</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>ಕೊನೆಯ ಪ್ರೊಫೈಲ್ ಅನ್ನು ಅಳಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ಪ್ರೊಫೈಲ್ ಅಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>ಪ್ರೊಫೈಲ್ ಮರುಹೆಸರಿಸಿ</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ಮರುಸ್ಥಾಪಿಸಿ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” ಅನ್ನು {time} ರಲ್ಲಿ ತೆಗೆದ ಬ್ಯಾಕಪ್‌ನಿಂದ ಬದಲಿಸಬೇಕೆ? ಈಗಿನ ಸ್ಥಿತಿಯ ಬ್ಯಾಕಪ್ ಅನ್ನು ಮೊದಲು ಉಳಿಸಲಾಗುತ್ತದೆ, ಹಾಗಾಗಿ ಇದನ್ನು ರದ್ದುಗೊಳಿಸಬಹುದು.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ಬ್ಯಾಕಪ್ ಮರುಸ್ಥಾಪಿಸಲಾಗಿದೆ</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ಮರುಸ್ಥಾಪನೆ ವಿಫಲವಾಗಿದೆ</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ಬಟನ್‌ಗಳು: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ಬ್ಯಾಕಪ್‌ಗಳು</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ಇನ್ನೂ ಯಾವುದೇ ಬ್ಯಾಕಪ್‌ಗಳಿಲ್ಲ. ಪ್ರತಿ ಬದಲಾವಣೆಯ ಸ್ವಲ್ಪ ಹೊತ್ತಿನ ನಂತರ ಒಂದು ಬ್ಯಾಕಪ್ ತೆಗೆದುಕೊಳ್ಳಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ಬಟನ್ “{name}” ಅಳಿಸಬೇಕೆ? ರದ್ದುಮಾಡು ಅದನ್ನು ಮರಳಿ ತರುತ್ತದೆ.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>ಪುಟ “{name}” ಮತ್ತು ಅದರಲ್ಲಿರುವ ಎಲ್ಲವನ್ನೂ ಅಳಿಸಿ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ಬದಲಾವಣೆಯನ್ನು ಉಳಿಸಲಾಗಲಿಲ್ಲ. ಬೋರ್ಡ್ ಹಿಂದಿನಂತೆಯೇ ಇದೆ.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ಹಿಂದಕ್ಕೆ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ಮತ್ತೆ ಮಾಡು</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ಈ ಪುಟದಲ್ಲಿ ಖಾಲಿ ಕೋಶವಿಲ್ಲ. ಏನನ್ನೂ ಅಂಟಿಸಲಾಗಿಲ್ಲ.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>ಪುಟಕ್ಕೆ ಸರಿಸಿ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>ಪಿನ್ ಬದಲಿಸಿ</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>ಈಗಿನ ಪಿನ್</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>ಹೊಸ ಪಿನ್</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>ಹೊಸ ಪಿನ್ ಮತ್ತೊಮ್ಮೆ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>ಹೊಸ ಪಿನ್‌ನಲ್ಲಿ 4 ರಿಂದ 8 ಅಂಕೆಗಳಿರುತ್ತವೆ.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>ಎರಡು ಹೊಸ ಪಿನ್‌ಗಳು ಒಂದೇ ಅಲ್ಲ.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>ಪಿನ್ ಬದಲಾಗಿದೆ.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>ತುಂಬಾ ತಪ್ಪು ಪಿನ್‌ಗಳು. {seconds} ಸೆಕೆಂಡುಗಳ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ಎಡಿಟ್ ಮೋಡ್ {seconds} ಸೆಕೆಂಡುಗಳಲ್ಲಿ ಮುಗಿಯುತ್ತದೆ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ಎಡಿಟ್ ಮೋಡ್‌ನಲ್ಲೇ ಇರಿ</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ಗ್ರಿಡ್ ಗಾತ್ರ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>ಸಾಲುಗಳು</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ಕಾಲಮ್‌ಗಳು</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ತೆರೆಯುವ ಪುಟ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>ಹೊಸ ಪುಟ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>ಪುಟದ ಹೆಸರು</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ಕೇಳಿ</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ಫೋಲ್ಡರ್ ತಾನಿರುವ ಪುಟವನ್ನೇ ತೆರೆಯಲು ಸಾಧ್ಯವಿಲ್ಲ.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ಆ ಪುಟ ಈಗ ಇಲ್ಲ.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>ಈ ಬಟನ್ ಪುಟ “{name}” ಅನ್ನು ತೆರೆಯದ ನಂತರ ಅಲ್ಲಿಗೆ ಬೇರೆ ಯಾವುದೂ ಕರೆದೊಯ್ಯುವುದಿಲ್ಲ.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>ಮಾತನಾಡುವವರ ಲಿಂಗ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>ಹೊಂದಿಸಿಲ್ಲ</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ಸ್ತ್ರೀಲಿಂಗ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ಪುಲ್ಲಿಂಗ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” ಅನ್ನು ಹೊಸ ಪ್ರೊಫೈಲ್ ಆಗಿ ಆಮದು ಮಾಡಬೇಕೆ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ಬೋರ್ಡ್ ಮುದ್ರಿಸಿ</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ಎಲ್ಲಾ ಪುಟಗಳು</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ತೋರಿಸಿದ ಪುಟ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>ಕಾಗದ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ಚೌಕಗಳು ಪರದೆಯಂತೆ</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ಪ್ರತಿ ಪುಟ ಒಂದು ಹಾಳೆಯಲ್ಲಿ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ಹಾಳೆ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ಬೋರ್ಡ್ PDF ಆಗಿ ಉಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ಬೋರ್ಡ್ ಮುದ್ರಿಸಲು ಆಗಲಿಲ್ಲ</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ಬಳಕೆಯ ವರದಿ</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ದಿನಗಳು</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ದಿನಗಳು</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ಎಲ್ಲಾ</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ಹೆಚ್ಚು ಬಳಸಿದ ಪದಗಳು</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>ದಿನಕ್ಕೆ ಪದಗಳು</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ಮುಖಪುಟದಿಂದ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ಎಂದೂ ಬಳಸದ ಬೋರ್ಡ್ ಪದಗಳು</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ರಫ್ತು ಮಾಡಿ</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ದಾಖಲೆ ಅಳಿಸಿ</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ಈ ಪ್ರೊಫೈಲ್‌ನ ಬಳಕೆಯ ದಾಖಲೆಯನ್ನು ಅಳಿಸಬೇಕೇ? ಇದನ್ನು ಹಿಂಪಡೆಯಲಾಗದು.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ಬಳಕೆಯ ದಾಖಲೆ ಅಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ಅದೃಶ್ಯ ಮೋಡ್ ಆನ್ ಆಗಿದೆ: ಪದಗಳನ್ನು ದಾಖಲಿಸುವುದಿಲ್ಲ.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ಈ ಅವಧಿಯಲ್ಲಿ ಪದಗಳಿಲ್ಲ.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>ಇತ್ತೀಚಿನ ಸಂದೇಶಗಳು</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>ವಾಕ್ಯವಾಗಿ ಉಳಿಸಿ</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>ನಿಮ್ಮ ವಾಕ್ಯಗಳಲ್ಲಿ ಉಳಿಸಲಾಗಿದೆ</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ವಾಕ್ಯವನ್ನು ಸಂಪಾದಿಸಿ</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ಮೇಲಕ್ಕೆ ಸರಿಸಿ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ಕೆಳಕ್ಕೆ ಸರಿಸಿ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ಹಿಂದೆ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ಸ್ಕ್ಯಾನ್ ಕ್ರಮ</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>ಮೊದಲು ಸಾಲುಗಳು, ನಂತರ ಅಂಶಗಳು</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ಒಮ್ಮೆಗೆ ಒಂದು ಅಂಶ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>ಆಯ್ಕೆಯ ನಂತರ ವಿರಾಮ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ಸ್ವಿಚ್‌ನ ಮೊದಲ ಒತ್ತುವಿಕೆಯಲ್ಲಿ ಸ್ಕ್ಯಾನಿಂಗ್ ಆರಂಭಿಸಿ</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>ಪಾಯಿಂಟರ್ ನಿಲ್ಲಿಸಿ ಆಯ್ಕೆ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ಆಫ್</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ಸ್ಪಷ್ಟವಾಗಿ ಕಾಣುವ ಹೈಲೈಟ್</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ಈ ಭಾಷೆಯನ್ನು ಕಂಪ್ಯೂಟರ್‌ನ ಕೀಬೋರ್ಡ್ ಮತ್ತು ಅದರ ಇನ್‌ಪುಟ್ ವಿಧಾನದಿಂದ ಬರೆಯಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>ಸ್ಪೇಸ್</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ಬ್ಯಾಕ್‌ಸ್ಪೇಸ್</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>ಶಿಫ್ಟ್</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ಕ್ಲೌಡ್ ಸರ್ವರ್…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ಪ್ರಾಜೆಕ್ಟ್ ವಿಳಾಸ</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>ಸಾರ್ವಜನಿಕ ಕೀ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ಯಾವುದೇ ಕ್ಲೌಡ್ ಸರ್ವರ್ ಹೊಂದಿಸಿಲ್ಲ.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ವಿಳಾಸ https:// ನಿಂದ ಆರಂಭವಾಗಬೇಕು (http:// ಈ ಕಂಪ್ಯೂಟರ್‌ಗೆ ಮಾತ್ರ).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>ಸರ್ವರ್ ಉತ್ತರಿಸುತ್ತಿಲ್ಲ.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ಇದು Kalvo ಗಾಗಿ ಕ್ಲೌಡ್ ಸರ್ವರ್ ಅಲ್ಲ, ಅಥವಾ ಕೀ ತಪ್ಪಾಗಿದೆ.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>ಕೋಡ್ ಮೂಲಕ ತೆರೆಯಿರಿ…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>ಹಂಚಿಕೆ ಕೋಡ್‌ನಲ್ಲಿ 8 ಅಕ್ಷರಗಳು ಮತ್ತು ಅಂಕಿಗಳಿವೆ.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ಯಾವುದೇ ಬ್ಯಾಕಪ್‌ಗೆ ಈ ಕೋಡ್ ಇಲ್ಲ.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>ಹೊಸ ಹಂಚಿಕೆ ಕೋಡ್</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ಬ್ಯಾಕಪ್ “{name}” ಅನ್ನು ಕ್ಲೌಡ್‌ನಿಂದ ಅಳಿಸಬೇಕೇ? ಅದರ ಹಂಚಿಕೆ ಕೋಡ್ ಇನ್ನು ಕೆಲಸ ಮಾಡುವುದಿಲ್ಲ.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ಎಲ್ಲಾ</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>ವರ್ಗ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ಅಕ್ಷರ ಕೀಲಿಗಳ ಕ್ರಮ</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>ವರ್ಣಮಾಲೆಯ ಕ್ರಮದಲ್ಲಿ</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ಹೆಚ್ಚು ಬಳಸುವವು ಮೊದಲು</translation>
    </message>
</context>
</TS>
