<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Add phrase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Get attention</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Excuse me!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Board exchange (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Spoken text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Choose symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Clear sentence</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Thing</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>People</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Delete last word</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Free forever</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>support now</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edit button</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Edit mode</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Enter PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Exit edit mode</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profile exported</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Export profile</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>From gallery</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Show big</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Hide button</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Hidden buttons keep their slot so nothing moves.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profile imported</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Import profile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Type your message…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>This device has no voice for this language. You can install one in the system settings.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Search language</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menus appear in English; the cards are translated.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>New profile</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Export board (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Board exported</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Import board (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Board imported as new profile</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Let's talk!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Welcome to Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Please solve: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>For grown-ups</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>No phrases yet. Add sentences you use often — one tap speaks them.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>My phrases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protects edit mode from accidental changes</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Remove symbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Search symbols</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Touch hold time</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Auditory cues</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (don't learn from my words)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Scanning speed</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Switch scanning</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Show labels under symbols</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Speak each word immediately</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Speech rate</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Share code</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Show again</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Speak sentence</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sync complete</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sync failed</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Download snapshots</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Upload this profile</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Signed in as {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloud sync (optional)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>What do you want to add?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Wrong PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Delete profile</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>As a new profile</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>This profile is already here</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>The last profile cannot be deleted.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profile deleted</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Rename profile</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Snapshot restored</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Restore failed</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Buttons: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Snapshots</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>No snapshots yet. One is taken shortly after every change.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Delete the button “{name}”? Undo brings it back.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Also delete the page “{name}” and everything on it</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>The change could not be saved. The board is as it was.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>This page has no free cell. Nothing was pasted.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Move to page…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Change PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Current PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>New PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>New PIN again</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>The new PIN has 4 to 8 digits.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>The two new PINs are not the same.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>The PIN has been changed.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Too many wrong PINs. Try again in {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Edit mode ends in {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Stay in edit mode</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Grid size</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Opens the page</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>New page</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Name of the page</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>A folder cannot open the page it is on.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>That page no longer exists.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Nothing else leads to the page “{name}” once this button no longer opens it.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Speaker's gender</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Not set</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Feminine</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Masculine</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Import “{name}” as a new profile?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Print board</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>All pages</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Shown page</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Cells as on screen</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Each page on one sheet</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, sheet {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Board saved as PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>The board could not be printed</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Usage report</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 days</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 days</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Most used words</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Words per day</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>From the home page: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Board words never used</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Clear log</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Clear the usage log of this profile? This cannot be undone.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Usage log cleared</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Incognito is on: words are not recorded.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>No words in this period.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Recent messages</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Save as phrase</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Saved to your phrases</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Edit phrase</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Scanning order</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Rows, then items</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>One item at a time</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pause after a selection</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Start scanning on the first switch press</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Dwell selection</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>High-visibility highlight</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>This language is typed with the computer's keyboard and its input method.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Cloud server…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Project address</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Public key</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>No cloud server is set up.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>The address must begin with https:// (http:// only for this computer).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>The server does not answer.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>This is not a cloud server for Kalvo, or the key is wrong.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Open by code…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>A share code has 8 letters and digits.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>No snapshot has this code.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>New share code</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Delete the snapshot “{name}” from the cloud? Its share code stops working.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Order of the letter keys</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alphabetical</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Most used first</translation>
    </message>
</context>
</TS>
