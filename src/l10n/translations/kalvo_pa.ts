<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ਪਹੁੰਚਯੋਗਤਾ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ਜੋੜੋ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ਵਾਕ ਜੋੜੋ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ਕਾਰਡ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ਫੋਲਡਰ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ਧਿਆਨ ਖਿੱਚੋ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ਜ਼ਰਾ ਸੁਣੋ ਜੀ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ਬੋਰਡ ਆਯਾਤ/ਨਿਰਯਾਤ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ਰੰਗ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ਲੇਬਲ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ਬੋਲਿਆ ਜਾਣ ਵਾਲਾ ਟੈਕਸਟ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ਚਿੰਨ੍ਹ ਚੁਣੋ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ਵਾਕ ਮਿਟਾਓ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ਵਰਣਨ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ਫੋਲਡਰ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ਜ਼ਰੂਰੀ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ਚੀਜ਼</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ਲੋਕ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ਥਾਂ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ਸਵਾਲ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ਗੱਲਬਾਤ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ਕਿਰਿਆ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ਬਣਾਓ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ਆਖਰੀ ਸ਼ਬਦ ਮਿਟਾਓ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ਦਸਤਾਵੇਜ਼</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ਹਮੇਸ਼ਾ ਮੁਫ਼ਤ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ਹੁਣੇ ਸਹਿਯੋਗ ਦਿਓ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ਬਟਨ ਦਾ ਸੰਪਾਦਨ ਕਰੋ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ਸੰਪਾਦਨ ਮੋਡ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ਪਿੰਨ ਦਾਖਲ ਕਰੋ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ਸੰਪਾਦਨ ਮੋਡ ਤੋਂ ਬਾਹਰ ਜਾਓ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਨਿਰਯਾਤ ਹੋ ਗਈ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਨਿਰਯਾਤ ਕਰੋ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ਗੈਲਰੀ ਤੋਂ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ਵੱਡਾ ਦਿਖਾਓ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ਹੋਮ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ਬਟਨ ਲੁਕਾਓ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ਲੁਕਾਏ ਬਟਨ ਆਪਣੀ ਥਾਂ ’ਤੇ ਰਹਿੰਦੇ ਹਨ, ਇਸ ਲਈ ਕੁਝ ਵੀ ਨਹੀਂ ਖਿਸਕਦਾ।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਆਯਾਤ ਹੋ ਗਈ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ਆਯਾਤ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਆਯਾਤ ਕਰੋ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ਆਪਣਾ ਸੁਨੇਹਾ ਲਿਖੋ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ਕੀ-ਬੋਰਡ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ਇਸ ਡੀਵਾਈਸ ਵਿੱਚ ਇਸ ਭਾਸ਼ਾ ਲਈ ਕੋਈ ਅਵਾਜ਼ ਨਹੀਂ ਹੈ। ਤੁਸੀਂ ਸਿਸਟਮ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਜਾ ਕੇ ਇੱਕ ਅਵਾਜ਼ ਸਥਾਪਤ ਕਰ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ਭਾਸ਼ਾ ਖੋਜੋ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ਮੀਨੂ ਅੰਗਰੇਜ਼ੀ ਵਿੱਚ ਦਿਸਦੇ ਹਨ; ਕਾਰਡਾਂ ਦਾ ਅਨੁਵਾਦ ਹੋਇਆ ਹੈ।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ਨਵੀਂ ਪ੍ਰੋਫਾਈਲ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ਬੋਰਡ ਨਿਰਯਾਤ ਕਰੋ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ਬੋਰਡ ਨਿਰਯਾਤ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ਬੋਰਡ ਆਯਾਤ ਕਰੋ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ਬੋਰਡ ਨਵੀਂ ਪ੍ਰੋਫਾਈਲ ਵਜੋਂ ਆਯਾਤ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. ਚਿੰਨ੍ਹਾਂ ’ਤੇ ਟੈਪ ਕਰੋ – ਉਹ ਬੋਲੇ ਜਾਂਦੇ ਹਨ ਅਤੇ ਉੱਪਰ ਜੁੜਦੇ ਜਾਂਦੇ ਹਨ।
2. ਪੂਰਾ ਵਾਕ ਬੁਲਵਾਉਣ ਲਈ ਵਾਕ ਪੱਟੀ ’ਤੇ ਟੈਪ ਕਰੋ।
3. ਸੰਪਾਦਨ ਮੋਡ (ਤਾਲੇ ਵਾਲਾ ਆਈਕਨ, ਪਿੰਨ 7096): ਬਟਨ ਬਦਲੋ, ਫ਼ੋਟੋਆਂ ਜੋੜੋ, ਪ੍ਰੋਫਾਈਲਾਂ ਸੰਭਾਲੋ।
4. ਸਭ ਕੁਝ ਇੰਟਰਨੈੱਟ ਤੋਂ ਬਿਨਾਂ ਚੱਲਦਾ ਹੈ – ਕਲਾਊਡ ਸਿੰਕ ਵਿਕਲਪਿਕ ਹੈ।

Kalvo AAC ਹਮੇਸ਼ਾ ਮੁਫ਼ਤ ਹੈ।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ਚਲੋ, ਗੱਲਾਂ ਕਰੀਏ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC ਵਿੱਚ ਜੀ ਆਇਆਂ ਨੂੰ</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ਫੋਲਡਰ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>ਅਗਲਾ ਪੰਨਾ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>ਪਿਛਲਾ ਪੰਨਾ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਹੱਲ ਕਰੋ: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>ਵੱਡਿਆਂ ਲਈ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ਹਾਲੇ ਕੋਈ ਵਾਕ ਨਹੀਂ। ਅਕਸਰ ਬੋਲੇ ਜਾਣ ਵਾਲੇ ਵਾਕ ਜੋੜੋ — ਇੱਕ ਟੈਪ ਨਾਲ ਉਹ ਬੋਲੇ ਜਾਣਗੇ।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ਮੇਰੇ ਵਾਕ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ਸੰਪਾਦਨ ਮੋਡ ਨੂੰ ਗਲਤੀ ਨਾਲ ਹੋਣ ਵਾਲੀਆਂ ਤਬਦੀਲੀਆਂ ਤੋਂ ਬਚਾਉਂਦਾ ਹੈ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਦਾ ਨਾਮ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ਪ੍ਰੋਫਾਈਲਾਂ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ਚਿੰਨ੍ਹ ਹਟਾਓ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ਰੱਖਿਅਤ ਕਰੋ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ਚਿੰਨ੍ਹ ਖੋਜੋ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ਛੂਹ ਕੇ ਦਬਾਈ ਰੱਖਣ ਦਾ ਸਮਾਂ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ਅਵਾਜ਼ ਵਾਲੇ ਸੰਕੇਤ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ਗੁਪਤ ਮੋਡ (ਮੇਰੇ ਸ਼ਬਦਾਂ ਤੋਂ ਨਾ ਸਿੱਖੇ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ਪਿੱਚ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ਸਕੈਨਿੰਗ ਦੀ ਰਫ਼ਤਾਰ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ਸਵਿੱਚ ਸਕੈਨਿੰਗ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ਕਤਾਰਾਂ ਇੱਕ-ਇੱਕ ਕਰਕੇ ਹਾਈਲਾਈਟ ਹੁੰਦੀਆਂ ਹਨ। Space = ਅਗਲਾ, Enter = ਚੁਣੋ। ਬਾਹਰੀ ਸਵਿੱਚ ਇਨ੍ਹਾਂ ਕੁੰਜੀਆਂ ਵਾਂਗ ਕੰਮ ਕਰਦੇ ਹਨ।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ਚਿੰਨ੍ਹਾਂ ਹੇਠਾਂ ਲੇਬਲ ਦਿਖਾਓ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ਹਰ ਸ਼ਬਦ ਤੁਰੰਤ ਬੋਲੋ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ਬੋਲਣ ਦੀ ਰਫ਼ਤਾਰ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ਅਵਾਜ਼</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ਸ਼ੇਅਰ ਕੋਡ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ਦੁਬਾਰਾ ਦਿਖਾਓ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ਵਾਕ ਬੋਲੋ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ਸਿੰਕ ਪੂਰਾ ਹੋਇਆ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ਈਮੇਲ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ਸਿੰਕ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ਪਾਸਵਰਡ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ਬੈਕਅੱਪ ਡਾਊਨਲੋਡ ਕਰੋ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ਇਹ ਪ੍ਰੋਫਾਈਲ ਅੱਪਲੋਡ ਕਰੋ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} ਵਜੋਂ ਸਾਈਨ-ਇਨ ਹੈ</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ਸਾਈਨ-ਇਨ ਕਰੋ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ਸਾਈਨ-ਆਊਟ ਕਰੋ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ਖਾਤਾ ਬਣਾਓ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ਕਲਾਊਡ ਸਿੰਕ (ਵਿਕਲਪਿਕ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ਤੁਸੀਂ ਕੀ ਜੋੜਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ਗਲਤ ਪਿੰਨ</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਮਿਟਾਓ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>ਕੀ “{name}” ਪ੍ਰੋਫਾਈਲ ਨੂੰ ਉਸ ਦੇ ਬੋਰਡ ਅਤੇ ਵਾਕਾਂ ਸਮੇਤ ਮਿਟਾਉਣਾ ਹੈ? ਇਸ ਦਾ ਇੱਕ ਬੈਕਅੱਪ ਰੱਖਿਆ ਜਾਵੇਗਾ।</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>ਨਵੀਂ ਪ੍ਰੋਫਾਈਲ ਵਜੋਂ</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ਫਾਈਲ ਵਿੱਚ “{name}” ਹੈ, ਜੋ ਇੱਥੇ ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ। ਕੀ ਇਸ ਨੂੰ ਨਵੀਂ ਪ੍ਰੋਫਾਈਲ ਵਜੋਂ ਆਯਾਤ ਕਰਨਾ ਹੈ, ਜਾਂ ਮੌਜੂਦਾ ਪ੍ਰੋਫਾਈਲ ਨੂੰ ਇਸ ਨਾਲ ਬਦਲਣਾ ਹੈ? ਮੌਜੂਦਾ ਪ੍ਰੋਫਾਈਲ ਦਾ ਪਹਿਲਾਂ ਬੈਕਅੱਪ ਲਿਆ ਜਾਵੇਗਾ।</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ਇਹ ਪ੍ਰੋਫਾਈਲ ਇੱਥੇ ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ਬਦਲੋ</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>ਆਖਰੀ ਪ੍ਰੋਫਾਈਲ ਮਿਟਾਈ ਨਹੀਂ ਜਾ ਸਕਦੀ।</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਮਿਟਾ ਦਿੱਤੀ ਗਈ</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>ਪ੍ਰੋਫਾਈਲ ਦਾ ਨਾਮ ਬਦਲੋ</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ਮੁੜ ਬਹਾਲ ਕਰੋ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>ਕੀ “{name}” ਨੂੰ {time} ਦੇ ਬੈਕਅੱਪ ਨਾਲ ਬਦਲਣਾ ਹੈ? ਮੌਜੂਦਾ ਹਾਲਤ ਦਾ ਪਹਿਲਾਂ ਬੈਕਅੱਪ ਲਿਆ ਜਾਵੇਗਾ, ਇਸ ਲਈ ਇਸ ਨੂੰ ਵਾਪਸ ਪਲਟਿਆ ਜਾ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ਬੈਕਅੱਪ ਮੁੜ ਬਹਾਲ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ਮੁੜ ਬਹਾਲ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ਬਟਨ: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ਬੈਕਅੱਪ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ਹਾਲੇ ਕੋਈ ਬੈਕਅੱਪ ਨਹੀਂ। ਹਰ ਬਦਲਾਅ ਤੋਂ ਥੋੜ੍ਹੀ ਦੇਰ ਬਾਅਦ ਇੱਕ ਬੈਕਅੱਪ ਲਿਆ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ਬਟਨ “{name}” ਮਿਟਾਉਣਾ ਹੈ? ਅਣਕੀਤਾ ਕਰਨ ਨਾਲ ਇਹ ਵਾਪਸ ਆ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>ਪੰਨਾ “{name}” ਅਤੇ ਉਸ ਉੱਤੇ ਸਭ ਕੁਝ ਵੀ ਮਿਟਾਓ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ਬਦਲਾਅ ਸੰਭਾਲਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ। ਬੋਰਡ ਪਹਿਲਾਂ ਵਰਗਾ ਹੈ।</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ਅਣਕੀਤਾ ਕਰੋ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ਮੁੜ ਕਰੋ</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ਇਸ ਪੰਨੇ ’ਤੇ ਕੋਈ ਖਾਲੀ ਖਾਨਾ ਨਹੀਂ ਹੈ। ਕੁਝ ਵੀ ਚਿਪਕਾਇਆ ਨਹੀਂ ਗਿਆ।</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>ਪੰਨੇ ’ਤੇ ਭੇਜੋ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>ਪਿੰਨ ਬਦਲੋ</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>ਮੌਜੂਦਾ ਪਿੰਨ</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>ਨਵਾਂ ਪਿੰਨ</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>ਨਵਾਂ ਪਿੰਨ ਦੁਬਾਰਾ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>ਨਵੇਂ ਪਿੰਨ ਵਿੱਚ 4 ਤੋਂ 8 ਅੰਕ ਹੁੰਦੇ ਹਨ।</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>ਦੋਵੇਂ ਨਵੇਂ ਪਿੰਨ ਇੱਕੋ ਜਿਹੇ ਨਹੀਂ ਹਨ।</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>ਪਿੰਨ ਬਦਲ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>ਬਹੁਤ ਸਾਰੇ ਗਲਤ ਪਿੰਨ। {seconds} ਸਕਿੰਟ ਬਾਅਦ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ਸੰਪਾਦਨ ਮੋਡ {seconds} ਸਕਿੰਟ ਵਿੱਚ ਖਤਮ ਹੋਵੇਗਾ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ਸੰਪਾਦਨ ਮੋਡ ਵਿੱਚ ਰਹੋ</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ਗ੍ਰਿਡ ਦਾ ਆਕਾਰ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>ਕਤਾਰਾਂ</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ਕਾਲਮ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ਖੁੱਲ੍ਹਣ ਵਾਲਾ ਪੰਨਾ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>ਨਵਾਂ ਪੰਨਾ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>ਪੰਨੇ ਦਾ ਨਾਮ</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ਸੁਣੋ</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ਫੋਲਡਰ ਉਹ ਪੰਨਾ ਨਹੀਂ ਖੋਲ੍ਹ ਸਕਦਾ ਜਿਸ ’ਤੇ ਉਹ ਹੈ।</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ਉਹ ਪੰਨਾ ਹੁਣ ਮੌਜੂਦ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>ਜਦੋਂ ਇਹ ਬਟਨ ਪੰਨਾ “{name}” ਨਹੀਂ ਖੋਲ੍ਹੇਗਾ, ਤਾਂ ਉੱਥੇ ਹੋਰ ਕੁਝ ਨਹੀਂ ਲੈ ਜਾਵੇਗਾ।</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>ਬੋਲਣ ਵਾਲੇ ਦਾ ਲਿੰਗ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>ਤੈਅ ਨਹੀਂ</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ਇਸਤਰੀ ਲਿੰਗ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ਪੁਲਿੰਗ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>ਕੀ “{name}” ਨੂੰ ਨਵੀਂ ਪ੍ਰੋਫਾਈਲ ਵਜੋਂ ਆਯਾਤ ਕਰਨਾ ਹੈ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ਬੋਰਡ ਛਾਪੋ</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ਸਾਰੇ ਸਫ਼ੇ</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ਦਿਖਾਇਆ ਸਫ਼ਾ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>ਕਾਗ਼ਜ਼</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ਖਾਨੇ ਸਕਰੀਨ ਵਾਂਗ</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ਹਰ ਸਫ਼ਾ ਇੱਕ ਸ਼ੀਟ 'ਤੇ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ਸ਼ੀਟ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ਬੋਰਡ PDF ਵਜੋਂ ਸੰਭਾਲਿਆ ਗਿਆ</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ਬੋਰਡ ਛਾਪਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ਵਰਤੋਂ ਰਿਪੋਰਟ</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ਦਿਨ</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ਦਿਨ</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ਸਾਰੇ</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ਸਭ ਤੋਂ ਵੱਧ ਵਰਤੇ ਸ਼ਬਦ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>ਰੋਜ਼ਾਨਾ ਸ਼ਬਦ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ਮੁੱਖ ਸਫ਼ੇ ਤੋਂ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ਬੋਰਡ ਦੇ ਕਦੇ ਨਾ ਵਰਤੇ ਸ਼ਬਦ</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ਨਿਰਯਾਤ ਕਰੋ</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ਲੌਗ ਸਾਫ਼ ਕਰੋ</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ਕੀ ਇਸ ਪ੍ਰੋਫ਼ਾਈਲ ਦਾ ਵਰਤੋਂ ਲੌਗ ਸਾਫ਼ ਕਰਨਾ ਹੈ? ਇਹ ਵਾਪਸ ਨਹੀਂ ਹੋ ਸਕਦਾ।</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ਵਰਤੋਂ ਲੌਗ ਸਾਫ਼ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ਗੁਪਤ ਮੋਡ ਚਾਲੂ ਹੈ: ਸ਼ਬਦ ਦਰਜ ਨਹੀਂ ਹੁੰਦੇ।</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ਇਸ ਸਮੇਂ ਵਿੱਚ ਕੋਈ ਸ਼ਬਦ ਨਹੀਂ।</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>ਹਾਲੀਆ ਸੁਨੇਹੇ</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>ਵਾਕ ਵਜੋਂ ਸੰਭਾਲੋ</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>ਤੁਹਾਡੇ ਵਾਕਾਂ ਵਿੱਚ ਸੰਭਾਲਿਆ ਗਿਆ</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ਵਾਕ ਸੋਧੋ</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ਉੱਪਰ ਲਿਜਾਓ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ਹੇਠਾਂ ਲਿਜਾਓ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ਵਾਪਸ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ਸਕੈਨ ਦਾ ਕ੍ਰਮ</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>ਪਹਿਲਾਂ ਕਤਾਰਾਂ, ਫਿਰ ਆਈਟਮਾਂ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ਇੱਕ ਵਾਰ ਵਿੱਚ ਇੱਕ ਆਈਟਮ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>ਚੋਣ ਤੋਂ ਬਾਅਦ ਵਿਰਾਮ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ਸਵਿੱਚ ਦੇ ਪਹਿਲੇ ਦਬਾਅ 'ਤੇ ਸਕੈਨਿੰਗ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>ਪੁਆਇੰਟਰ ਰੋਕ ਕੇ ਚੋਣ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ਬੰਦ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ਸਾਫ਼ ਦਿਸਣ ਵਾਲੀ ਹਾਈਲਾਈਟ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ਇਹ ਭਾਸ਼ਾ ਕੰਪਿਊਟਰ ਦੇ ਕੀਬੋਰਡ ਅਤੇ ਉਸਦੀ ਇਨਪੁਟ ਵਿਧੀ ਨਾਲ ਲਿਖੀ ਜਾਂਦੀ ਹੈ।</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>ਸਪੇਸ</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ਬੈਕਸਪੇਸ</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>ਸ਼ਿਫਟ</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ਕਲਾਊਡ ਸਰਵਰ…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ਪ੍ਰੋਜੈਕਟ ਦਾ ਪਤਾ</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>ਜਨਤਕ ਕੁੰਜੀ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ਕੋਈ ਕਲਾਊਡ ਸਰਵਰ ਸੈੱਟ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ਪਤਾ https:// ਨਾਲ ਸ਼ੁਰੂ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ (http:// ਸਿਰਫ਼ ਇਸ ਕੰਪਿਊਟਰ ਲਈ)।</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>ਸਰਵਰ ਜਵਾਬ ਨਹੀਂ ਦੇ ਰਿਹਾ।</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ਇਹ Kalvo ਦਾ ਕਲਾਊਡ ਸਰਵਰ ਨਹੀਂ ਹੈ, ਜਾਂ ਕੁੰਜੀ ਗਲਤ ਹੈ।</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>ਕੋਡ ਨਾਲ ਖੋਲ੍ਹੋ…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>ਸ਼ੇਅਰ ਕੋਡ ਵਿੱਚ 8 ਅੱਖਰ ਅਤੇ ਅੰਕ ਹੁੰਦੇ ਹਨ।</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ਕਿਸੇ ਬੈਕਅੱਪ ਦਾ ਇਹ ਕੋਡ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>ਨਵਾਂ ਸ਼ੇਅਰ ਕੋਡ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ਕੀ ਬੈਕਅੱਪ “{name}” ਨੂੰ ਕਲਾਊਡ ਤੋਂ ਮਿਟਾਉਣਾ ਹੈ? ਇਸਦਾ ਸ਼ੇਅਰ ਕੋਡ ਕੰਮ ਕਰਨਾ ਬੰਦ ਕਰ ਦੇਵੇਗਾ।</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ਸਾਰੇ</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>ਸ਼੍ਰੇਣੀ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ਅੱਖਰ ਕੁੰਜੀਆਂ ਦਾ ਕ੍ਰਮ</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>ਵਰਣਮਾਲਾ ਅਨੁਸਾਰ</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ਸਭ ਤੋਂ ਵੱਧ ਵਰਤੇ ਜਾਣ ਵਾਲੇ ਪਹਿਲਾਂ</translation>
    </message>
</context>
</TS>
