<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="or">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ଆକ୍ସେସିବିଲିଟି</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ଯୋଗ କରନ୍ତୁ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ବାକ୍ୟ ଯୋଗ କରନ୍ତୁ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>କାର୍ଡ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ଫୋଲ୍ଡର</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ଧ୍ୟାନ ଆକର୍ଷଣ କରନ୍ତୁ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ଟିକେ ଶୁଣନ୍ତୁ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ବୋର୍ଡ ଇମ୍ପୋର୍ଟ/ଏକ୍ସପୋର୍ଟ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ରଙ୍ଗ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ଲେବଲ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>କୁହାଯିବା ଟେକ୍ସଟ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ବାତିଲ କରନ୍ତୁ</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ପ୍ରତୀକ ବାଛନ୍ତୁ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ବାକ୍ୟ ଲିଭାନ୍ତୁ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ବର୍ଣ୍ଣନା</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ଫୋଲ୍ଡର</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ଜରୁରୀ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ଜିନିଷ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ଲୋକ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ସ୍ଥାନ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ପ୍ରଶ୍ନ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>କଥାବାର୍ତ୍ତା</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>କାମ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ଡିଲିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ଶେଷ ଶବ୍ଦ ଡିଲିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ଡକ୍ୟୁମେଣ୍ଟେସନ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ସବୁଦିନ ପାଇଁ ମାଗଣା</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ଏବେ ସହଯୋଗ କରନ୍ତୁ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ବଟନ ଏଡିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ଏଡିଟ ମୋଡ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ପିନ ଲେଖନ୍ତୁ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ଏଡିଟ ମୋଡରୁ ବାହାରନ୍ତୁ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ପ୍ରୋଫାଇଲ ଏକ୍ସପୋର୍ଟ ହେଲା</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ପ୍ରୋଫାଇଲ ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ଗ୍ୟାଲେରୀରୁ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ବଡ଼ କରି ଦେଖାନ୍ତୁ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ହୋମ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ବଟନ ଲୁଚାନ୍ତୁ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ଲୁଚା ବଟନ ନିଜ ଜାଗାରେ ରହେ, ତେଣୁ କିଛି ଘୁଞ୍ଚେ ନାହିଁ।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ପ୍ରୋଫାଇଲ ଇମ୍ପୋର୍ଟ ହେଲା</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ଇମ୍ପୋର୍ଟ ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ପ୍ରୋଫାଇଲ ଇମ୍ପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ଆପଣଙ୍କ ବାର୍ତ୍ତା ଲେଖନ୍ତୁ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>କୀବୋର୍ଡ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ଏହି ଡିଭାଇସରେ ଏହି ଭାଷା ପାଇଁ କୌଣସି ସ୍ୱର ନାହିଁ। ସିଷ୍ଟମ ସେଟିଂସରେ ଆପଣ ଗୋଟିଏ ସ୍ୱର ଇନଷ୍ଟଲ କରିପାରିବେ।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ଭାଷା ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ମେନୁ ଇଂରାଜୀରେ ଦେଖାଯାଏ; କାର୍ଡଗୁଡ଼ିକ ଅନୁବାଦ ହୋଇଛି।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ନୂଆ ପ୍ରୋଫାଇଲ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ବୋର୍ଡ ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ବୋର୍ଡ ଏକ୍ସପୋର୍ଟ ହେଲା</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ବୋର୍ଡ ଇମ୍ପୋର୍ଟ କରନ୍ତୁ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ବୋର୍ଡ ନୂଆ ପ୍ରୋଫାଇଲ ଭାବେ ଇମ୍ପୋର୍ଟ ହେଲା</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ଠିକ ଅଛି</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. ପ୍ରତୀକ ଉପରେ ଟାପ କରନ୍ତୁ – ସେଗୁଡ଼ିକ କୁହାଯାଏ ଏବଂ ଉପରେ ଜମା ହୁଏ।
2. ପୂରା ବାକ୍ୟଟି କହିବା ପାଇଁ ବାକ୍ୟ ପଟିରେ ଟାପ କରନ୍ତୁ।
3. ଏଡିଟ ମୋଡ (ତାଲା ଆଇକନ, ପିନ 7096): ବଟନ ବଦଳାନ୍ତୁ, ଫଟୋ ଯୋଗ କରନ୍ତୁ, ପ୍ରୋଫାଇଲ ପରିଚାଳନା କରନ୍ତୁ।
4. ସବୁକିଛି ଇଣ୍ଟରନେଟ ବିନା ଚାଲେ – କ୍ଲାଉଡ ସିଙ୍କ ଇଚ୍ଛାଧୀନ।

Kalvo AAC ସବୁଦିନ ପାଇଁ ମାଗଣା।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ଚାଲନ୍ତୁ, କଥା ହେବା!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC କୁ ସ୍ୱାଗତ</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ଫୋଲ୍ଡର ଖୋଲନ୍ତୁ</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>ପରବର୍ତ୍ତୀ ପୃଷ୍ଠା</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>ପୂର୍ବ ପୃଷ୍ଠା</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>ଦୟାକରି ହିସାବ କରନ୍ତୁ: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>ବଡ଼ମାନଙ୍କ ପାଇଁ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ବାକ୍ୟ ନାହିଁ। ବାରମ୍ବାର କହୁଥିବା ବାକ୍ୟ ଯୋଗ କରନ୍ତୁ — ଗୋଟିଏ ଟାପରେ ସେଗୁଡ଼ିକ କୁହାଯିବ।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ମୋ ବାକ୍ୟ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ଭୁଲରେ ହେଉଥିବା ପରିବର୍ତ୍ତନରୁ ଏଡିଟ ମୋଡକୁ ସୁରକ୍ଷିତ ରଖେ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ପ୍ରୋଫାଇଲ ନାମ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ପ୍ରୋଫାଇଲଗୁଡ଼ିକ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ପ୍ରତୀକ କାଢ଼ନ୍ତୁ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ପ୍ରତୀକ ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ସେଟିଂସ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ଛୁଇଁ ଧରି ରଖିବା ସମୟ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ଧ୍ୱନି ସଙ୍କେତ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ଇନକଗ୍ନିଟୋ (ମୋ ଶବ୍ଦରୁ ଶିଖିବ ନାହିଁ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ଭାଷା</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ପିଚ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ସ୍କାନିଂ ବେଗ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ସୁଇଚ ସ୍କାନିଂ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ଧାଡ଼ିଗୁଡ଼ିକ ଗୋଟିଏ ପରେ ଗୋଟିଏ ହାଇଲାଇଟ ହୁଏ। Space = ପରବର୍ତ୍ତୀ, Enter = ବାଛନ୍ତୁ। ବାହାର ସୁଇଚ ଏହି କୀ ପରି କାମ କରେ।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ପ୍ରତୀକ ତଳେ ଲେବଲ ଦେଖାନ୍ତୁ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ପ୍ରତ୍ୟେକ ଶବ୍ଦ ସଙ୍ଗେ ସଙ୍ଗେ କୁହନ୍ତୁ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>କହିବା ବେଗ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ସ୍ୱର</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ସେୟାର କୋଡ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ପୁଣି ଦେଖାନ୍ତୁ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ବାକ୍ୟ କୁହନ୍ତୁ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ସିଙ୍କ ସମ୍ପୂର୍ଣ୍ଣ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ଇମେଲ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ସିଙ୍କ ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ପାସୱାର୍ଡ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ବ୍ୟାକଅପ ଡାଉନଲୋଡ କରନ୍ତୁ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ଏହି ପ୍ରୋଫାଇଲ ଅପଲୋଡ କରନ୍ତୁ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} ଭାବେ ସାଇନ ଇନ ହୋଇଛି</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ସାଇନ ଇନ କରନ୍ତୁ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ସାଇନ ଆଉଟ କରନ୍ତୁ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ଆକାଉଣ୍ଟ ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>କ୍ଲାଉଡ ସିଙ୍କ (ଇଚ୍ଛାଧୀନ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ଆପଣ କ'ଣ ଯୋଗ କରିବାକୁ ଚାହାଁନ୍ତି?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ଭୁଲ ପିନ</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ପ୍ରୋଫାଇଲ ଡିଲିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” ପ୍ରୋଫାଇଲକୁ ଏହାର ବୋର୍ଡ ଓ ବାକ୍ୟ ସହିତ ଡିଲିଟ କରିବେ କି? ଏହାର ଗୋଟିଏ ବ୍ୟାକଅପ ରଖାଯିବ।</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>ନୂଆ ପ୍ରୋଫାଇଲ ଭାବେ</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ଫାଇଲରେ “{name}” ଅଛି, ଯାହା ଏଠାରେ ଆଗରୁ ଅଛି। ଏହାକୁ ନୂଆ ପ୍ରୋଫାଇଲ ଭାବେ ଇମ୍ପୋର୍ଟ କରିବେ, ନା ବର୍ତ୍ତମାନର ପ୍ରୋଫାଇଲକୁ ଏହା ସହିତ ବଦଳାଇବେ? ବର୍ତ୍ତମାନର ପ୍ରୋଫାଇଲର ପ୍ରଥମେ ବ୍ୟାକଅପ ନିଆଯିବ।</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ଏହି ପ୍ରୋଫାଇଲ ଏଠାରେ ଆଗରୁ ଅଛି</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ବଦଳାନ୍ତୁ</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>ଶେଷ ପ୍ରୋଫାଇଲକୁ ଡିଲିଟ କରାଯାଇପାରିବ ନାହିଁ।</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ପ୍ରୋଫାଇଲ ଡିଲିଟ ହେଲା</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>ପ୍ରୋଫାଇଲର ନାମ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ପୁନରୁଦ୍ଧାର କରନ୍ତୁ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” କୁ {time} ସମୟର ବ୍ୟାକଅପ ସହିତ ବଦଳାଇବେ କି? ବର୍ତ୍ତମାନର ଅବସ୍ଥାର ପ୍ରଥମେ ବ୍ୟାକଅପ ନିଆଯିବ, ତେଣୁ ଏହାକୁ ପୂର୍ବାବସ୍ଥାକୁ ଫେରାଇହେବ।</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ବ୍ୟାକଅପ ପୁନରୁଦ୍ଧାର ହେଲା</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ପୁନରୁଦ୍ଧାର ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ବଟନ: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ବ୍ୟାକଅପ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି ବ୍ୟାକଅପ ନାହିଁ। ପ୍ରତ୍ୟେକ ପରିବର୍ତ୍ତନର କିଛି ସମୟ ପରେ ଗୋଟିଏ ବ୍ୟାକଅପ ନିଆଯାଏ।</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ବଟନ “{name}” ଡିଲିଟ କରିବେ? ପୂର୍ବାବସ୍ଥା କଲେ ଏହା ଫେରିଆସେ।</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>ପୃଷ୍ଠା “{name}” ଏବଂ ସେଥିରେ ଥିବା ସବୁକିଛି ମଧ୍ୟ ଡିଲିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ପରିବର୍ତ୍ତନ ସେଭ କରାଯାଇପାରିଲା ନାହିଁ। ବୋର୍ଡ ପୂର୍ବପରି ଅଛି।</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ପୂର୍ବାବସ୍ଥା</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ପୁଣି କରନ୍ତୁ</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ଏହି ପୃଷ୍ଠାରେ କୌଣସି ଖାଲି ଘର ନାହିଁ। କିଛି ପେଷ୍ଟ ହୋଇନାହିଁ।</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>ପୃଷ୍ଠାକୁ ଘୁଞ୍ଚାନ୍ତୁ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>ପିନ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>ବର୍ତ୍ତମାନର ପିନ</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>ନୂଆ ପିନ</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>ନୂଆ ପିନ ପୁଣି</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>ନୂଆ ପିନରେ 4 ରୁ 8 ଅଙ୍କ ଥାଏ।</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>ଦୁଇଟି ନୂଆ ପିନ ସମାନ ନୁହେଁ।</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>ପିନ ବଦଳିଗଲା।</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>ଅନେକ ଭୁଲ ପିନ। {seconds} ସେକେଣ୍ଡ ପରେ ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ଏଡିଟ ମୋଡ {seconds} ସେକେଣ୍ଡରେ ଶେଷ ହେବ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ଏଡିଟ ମୋଡରେ ରୁହନ୍ତୁ</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ଗ୍ରିଡର ଆକାର</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>ଧାଡ଼ି</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ସ୍ତମ୍ଭ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ଖୋଲୁଥିବା ପୃଷ୍ଠା</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>ନୂଆ ପୃଷ୍ଠା</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>ପୃଷ୍ଠାର ନାମ</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ଶୁଣନ୍ତୁ</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ଫୋଲ୍ଡର ନିଜେ ଥିବା ପୃଷ୍ଠାକୁ ଖୋଲିପାରିବ ନାହିଁ।</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ସେହି ପୃଷ୍ଠା ଆଉ ନାହିଁ।</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>ଏହି ବଟନ ପୃଷ୍ଠା “{name}” ଖୋଲିବା ବନ୍ଦ କଲେ ସେଠାକୁ ଆଉ କିଛି ନେଇଯିବ ନାହିଁ।</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>ବକ୍ତାଙ୍କ ଲିଙ୍ଗ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>ସ୍ଥିର ହୋଇନାହିଁ</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ସ୍ତ୍ରୀଲିଙ୍ଗ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ପୁଂଲିଙ୍ଗ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” କୁ ନୂଆ ପ୍ରୋଫାଇଲ ଭାବେ ଇମ୍ପୋର୍ଟ କରିବେ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ବୋର୍ଡ ପ୍ରିଣ୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ସମସ୍ତ ପୃଷ୍ଠା</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ଦେଖାଯାଇଥିବା ପୃଷ୍ଠା</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>କାଗଜ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ଘର ସ୍କ୍ରିନ ପରି</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ପ୍ରତ୍ୟେକ ପୃଷ୍ଠା ଗୋଟିଏ ସିଟରେ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ସିଟ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ବୋର୍ଡ PDF ଭାବେ ସଞ୍ଚିତ ହେଲା</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ବୋର୍ଡ ପ୍ରିଣ୍ଟ ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ବ୍ୟବହାର ରିପୋର୍ଟ</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>୭ ଦିନ</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>୩୦ ଦିନ</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ସମସ୍ତ</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ସବୁଠୁ ଅଧିକ ବ୍ୟବହୃତ ଶବ୍ଦ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>ଦୈନିକ ଶବ୍ଦ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ହୋମ ପୃଷ୍ଠାରୁ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ବୋର୍ଡର କେବେ ବ୍ୟବହାର ହୋଇନଥିବା ଶବ୍ଦ</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ରପ୍ତାନି କରନ୍ତୁ</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ଲଗ ସଫା କରନ୍ତୁ</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ଏହି ପ୍ରୋଫାଇଲର ବ୍ୟବହାର ଲଗ ସଫା କରିବେ? ଏହା ଫେରାଇ ହେବ ନାହିଁ।</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ବ୍ୟବହାର ଲଗ ସଫା ହେଲା</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ଗୁପ୍ତ ମୋଡ ଚାଲୁ ଅଛି: ଶବ୍ଦ ରେକର୍ଡ ହୁଏ ନାହିଁ।</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ଏହି ସମୟରେ କୌଣସି ଶବ୍ଦ ନାହିଁ।</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>ସାମ୍ପ୍ରତିକ ବାର୍ତ୍ତା</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>ବାକ୍ୟ ଭାବେ ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>ଆପଣଙ୍କ ବାକ୍ୟରେ ସେଭ ହେଲା</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ବାକ୍ୟ ସମ୍ପାଦନ କରନ୍ତୁ</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ଉପରକୁ ନିଅନ୍ତୁ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ତଳକୁ ନିଅନ୍ତୁ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ପଛକୁ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ସ୍କାନର କ୍ରମ</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>ପ୍ରଥମେ ଧାଡ଼ି, ତା'ପରେ ଆଇଟମ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ଥରକେ ଗୋଟିଏ ଆଇଟମ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>ଚୟନ ପରେ ବିରତି</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ସୁଇଚର ପ୍ରଥମ ଚାପରେ ସ୍କାନିଂ ଆରମ୍ଭ କରନ୍ତୁ</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>ପଏଣ୍ଟର ରଖି ଚୟନ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ବନ୍ଦ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ସ୍ପଷ୍ଟ ଦେଖାଯାଉଥିବା ହାଇଲାଇଟ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ଏହି ଭାଷା କମ୍ପ୍ୟୁଟରର କୀବୋର୍ଡ ଓ ତାହାର ଇନପୁଟ ପଦ୍ଧତିରେ ଲେଖାଯାଏ।</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>ସ୍ପେସ</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ବ୍ୟାକସ୍ପେସ</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>ସିଫ୍ଟ</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>କ୍ଲାଉଡ ସର୍ଭର…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ପ୍ରକଳ୍ପର ଠିକଣା</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>ସାର୍ବଜନୀନ କି</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>କୌଣସି କ୍ଲାଉଡ ସର୍ଭର ସେଟ ହୋଇନାହିଁ।</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ଠିକଣା https://ରେ ଆରମ୍ଭ ହେବା ଆବଶ୍ୟକ (http:// କେବଳ ଏହି କମ୍ପ୍ୟୁଟର ପାଇଁ)।</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>ସର୍ଭର ଉତ୍ତର ଦେଉନାହିଁ।</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ଏହା Kalvo ପାଇଁ କ୍ଲାଉଡ ସର୍ଭର ନୁହେଁ, କିମ୍ବା କି ଭୁଲ।</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>କୋଡରେ ଖୋଲନ୍ତୁ…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>ସେୟାର କୋଡରେ 8ଟି ଅକ୍ଷର ଓ ଅଙ୍କ ଥାଏ।</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>କୌଣସି ବ୍ୟାକଅପର ଏହି କୋଡ ନାହିଁ।</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>ନୂଆ ସେୟାର କୋଡ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ବ୍ୟାକଅପ “{name}” କୁ କ୍ଲାଉଡରୁ ଡିଲିଟ କରିବେ? ଏହାର ସେୟାର କୋଡ ଆଉ କାମ କରିବ ନାହିଁ।</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ସବୁ</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>ବର୍ଗ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ଅକ୍ଷର କିଗୁଡ଼ିକର କ୍ରମ</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>ବର୍ଣ୍ଣାନୁକ୍ରମିକ</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ସବୁଠାରୁ ଅଧିକ ବ୍ୟବହୃତ ପ୍ରଥମେ</translation>
    </message>
</context>
</TS>
