<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ഉപയോഗസഹായി</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>വാക്യം ചേർക്കുക</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>കാർഡ്</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ഫോൾഡർ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ശ്രദ്ധ ക്ഷണിക്കുക</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ഒന്ന് കേൾക്കൂ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ബോർഡ് ഇമ്പോർട്ട്/എക്സ്പോർട്ട് (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>നിറം</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ലേബൽ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>പറയേണ്ട ടെക്സ്റ്റ്</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ചിഹ്നം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>വാക്യം മായ്ക്കുക</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ഫോൾഡർ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>പ്രധാനം</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>വസ്തു</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ആളുകൾ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>സ്ഥാനം</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ചോദ്യം</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>സംഭാഷണം</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>പ്രവൃത്തി</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>സൃഷ്ടിക്കുക</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>അവസാന വാക്ക് ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ഡോക്യുമെന്റേഷൻ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>എന്നും സൗജന്യം</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ഇപ്പോൾ പിന്തുണയ്ക്കൂ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ബട്ടൺ എഡിറ്റ് ചെയ്യുക</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>എഡിറ്റ് മോഡ്</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>പിൻ നൽകുക</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>എഡിറ്റ് മോഡിൽ നിന്ന് പുറത്തുകടക്കുക</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>പ്രൊഫൈൽ എക്സ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>പ്രൊഫൈൽ എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ഗാലറിയിൽ നിന്ന്</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>വലുതായി കാണിക്കുക</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ഹോം</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ബട്ടൺ മറയ്ക്കുക</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>മറച്ച ബട്ടണുകൾ അവയുടെ സ്ഥാനത്തുതന്നെ നിൽക്കും, അതിനാൽ ഒന്നും നീങ്ങില്ല.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>പ്രൊഫൈൽ ഇമ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ഇമ്പോർട്ട് പരാജയപ്പെട്ടു</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>പ്രൊഫൈൽ ഇമ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>നിങ്ങളുടെ സന്ദേശം ടൈപ്പ് ചെയ്യൂ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>കീബോർഡ്</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ഈ ഉപകരണത്തിൽ ഈ ഭാഷയ്ക്ക് ശബ്ദമില്ല. സിസ്റ്റം ക്രമീകരണത്തിൽ നിങ്ങൾക്ക് ഒരു ശബ്ദം ഇൻസ്റ്റാൾ ചെയ്യാം.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ഭാഷ തിരയുക</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>മെനുകൾ ഇംഗ്ലീഷിലാണ്; കാർഡുകൾ വിവർത്തനം ചെയ്തിട്ടുണ്ട്.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>പുതിയ പ്രൊഫൈൽ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ബോർഡ് എക്സ്പോർട്ട് ചെയ്യുക (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ബോർഡ് എക്സ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ബോർഡ് ഇമ്പോർട്ട് ചെയ്യുക (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ബോർഡ് പുതിയ പ്രൊഫൈലായി ഇമ്പോർട്ട് ചെയ്തു</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. ചിഹ്നങ്ങളിൽ ടാപ്പ് ചെയ്യൂ – അവ ഉറക്കെ കേൾക്കാം, ഒപ്പം മുകളിൽ നിരന്നുവരും.
2. വാക്യം മുഴുവൻ കേൾക്കാൻ വാക്യ ബാറിൽ ടാപ്പ് ചെയ്യൂ.
3. എഡിറ്റ് മോഡ് (പൂട്ടിന്റെ ഐക്കൺ, പിൻ 7096): ബട്ടണുകൾ മാറ്റാം, ഫോട്ടോകൾ ചേർക്കാം, പ്രൊഫൈലുകൾ നിയന്ത്രിക്കാം.
4. എല്ലാം ഇന്റർനെറ്റ് ഇല്ലാതെ പ്രവർത്തിക്കും – ക്ലൗഡ് സമന്വയം ഐച്ഛികമാണ്.

Kalvo AAC എന്നും സൗജന്യമാണ്.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>നമുക്ക് സംസാരിക്കാം!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC-ലേക്ക് സ്വാഗതം</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ഫോൾഡർ തുറക്കുക</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>അടുത്ത പേജ്</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>മുമ്പത്തെ പേജ്</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>ഈ കണക്ക് ചെയ്യൂ: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>മുതിർന്നവർക്ക്</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ഇതുവരെ വാക്യങ്ങളൊന്നുമില്ല. പതിവായി പറയുന്ന വാക്യങ്ങൾ ചേർക്കൂ — ഒറ്റ ടാപ്പിൽ അവ കേൾക്കാം.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>എന്റെ വാക്യങ്ങൾ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>അബദ്ധത്തിലുള്ള മാറ്റങ്ങളിൽ നിന്ന് എഡിറ്റ് മോഡിനെ സംരക്ഷിക്കുന്നു</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>പ്രൊഫൈലിന്റെ പേര്</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>പ്രൊഫൈലുകൾ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ചിഹ്നം നീക്കം ചെയ്യുക</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>സംരക്ഷിക്കുക</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ചിഹ്നങ്ങൾ തിരയുക</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ക്രമീകരണം</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>സ്പർശിച്ച് പിടിക്കേണ്ട സമയം</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ശബ്ദ സൂചനകൾ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ആൾമാറാട്ട മോഡ് (എന്റെ വാക്കുകളിൽ നിന്ന് പഠിക്കില്ല)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>പിച്ച്</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>സ്കാനിംഗ് വേഗത</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>സ്വിച്ച് സ്കാനിംഗ്</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>വരികൾ ഒന്നിനുപുറകെ ഒന്നായി ഹൈലൈറ്റ് ചെയ്യും. Space = അടുത്തത്, Enter = തിരഞ്ഞെടുക്കുക. പുറമേയുള്ള സ്വിച്ചുകൾ ഈ കീകൾ പോലെ പ്രവർത്തിക്കും.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ചിഹ്നങ്ങൾക്ക് താഴെ ലേബലുകൾ കാണിക്കുക</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ഓരോ വാക്കും ഉടനെ പറയുക</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>സംസാര വേഗത</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ശബ്ദം</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ഷെയർ കോഡ്</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>വീണ്ടും കാണിക്കുക</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>വാക്യം പറയുക</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>സമന്വയം പൂർത്തിയായി</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ഇമെയിൽ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>സമന്വയം പരാജയപ്പെട്ടു</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>പാസ്‌വേഡ്</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ബാക്കപ്പുകൾ ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ഈ പ്രൊഫൈൽ അപ്‌ലോഡ് ചെയ്യുക</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} ആയി സൈൻ ഇൻ ചെയ്തു</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>സൈൻ ഇൻ ചെയ്യുക</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>സൈൻ ഔട്ട് ചെയ്യുക</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>അക്കൗണ്ട് സൃഷ്ടിക്കുക</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ക്ലൗഡ് സമന്വയം (ഐച്ഛികം)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>എന്താണ് ചേർക്കേണ്ടത്?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>തെറ്റായ പിൻ</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>പ്രൊഫൈൽ ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” എന്ന പ്രൊഫൈൽ അതിന്റെ ബോർഡും വാക്യങ്ങളും സഹിതം ഇല്ലാതാക്കണോ? അതിന്റെ ഒരു ബാക്കപ്പ് സൂക്ഷിക്കും.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>പുതിയ പ്രൊഫൈലായി</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ഫയലിലുള്ള “{name}” ഇതിനകം ഇവിടെയുണ്ട്. ഇത് പുതിയ പ്രൊഫൈലായി ഇമ്പോർട്ട് ചെയ്യണോ, അതോ നിലവിലുള്ളതിന് പകരം ഇത് വെക്കണോ? നിലവിലുള്ളതിന്റെ ബാക്കപ്പ് ആദ്യം സൂക്ഷിക്കും.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ഈ പ്രൊഫൈൽ ഇതിനകം ഇവിടെയുണ്ട്</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>മാറ്റിസ്ഥാപിക്കുക</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>അവസാനത്തെ പ്രൊഫൈൽ ഇല്ലാതാക്കാനാവില്ല.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>പ്രൊഫൈൽ ഇല്ലാതാക്കി</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>പ്രൊഫൈലിന്റെ പേര് മാറ്റുക</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>പുനഃസ്ഥാപിക്കുക</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” എന്നതിന് പകരം {time}-ലെ ബാക്കപ്പ് വെക്കണോ? നിലവിലെ അവസ്ഥയുടെ ബാക്കപ്പ് ആദ്യം സൂക്ഷിക്കും, അതിനാൽ ഇത് പിന്നീട് പഴയപടിയാക്കാം.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ബാക്കപ്പ് പുനഃസ്ഥാപിച്ചു</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>പുനഃസ്ഥാപിക്കൽ പരാജയപ്പെട്ടു</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ബട്ടണുകൾ: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ബാക്കപ്പുകൾ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ഇതുവരെ ബാക്കപ്പുകളൊന്നുമില്ല. ഓരോ മാറ്റത്തിനും അല്പസമയത്തിനുശേഷം ഒരു ബാക്കപ്പ് എടുക്കും.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ബട്ടൺ “{name}” ഇല്ലാതാക്കണോ? പഴയപടിയാക്കിയാൽ അത് തിരിച്ചുവരും.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>പേജ് “{name}” ഉം അതിലുള്ളതെല്ലാം ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>മാറ്റം സംരക്ഷിക്കാനായില്ല. ബോർഡ് പഴയതുപോലെയാണ്.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>പഴയപടിയാക്കുക</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>വീണ്ടും ചെയ്യുക</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ഈ പേജിൽ ഒഴിഞ്ഞ കളമില്ല. ഒന്നും ഒട്ടിച്ചില്ല.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>പേജിലേക്ക് നീക്കുക…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>പിൻ മാറ്റുക</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>നിലവിലെ പിൻ</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>പുതിയ പിൻ</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>പുതിയ പിൻ വീണ്ടും</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>പുതിയ പിന്നിൽ 4 മുതൽ 8 വരെ അക്കങ്ങൾ ഉണ്ട്.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>രണ്ട് പുതിയ പിന്നുകളും ഒന്നല്ല.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>പിൻ മാറ്റി.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>വളരെയധികം തെറ്റായ പിന്നുകൾ. {seconds} സെക്കൻഡിന് ശേഷം വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>എഡിറ്റ് മോഡ് {seconds} സെക്കൻഡിൽ അവസാനിക്കും</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>എഡിറ്റ് മോഡിൽ തുടരുക</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ഗ്രിഡ് വലുപ്പം</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>വരികൾ</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>നിരകൾ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>തുറക്കുന്ന പേജ്</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>പുതിയ പേജ്</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>പേജിന്റെ പേര്</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>കേൾക്കുക</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ഫോൾഡറിന് അത് ഇരിക്കുന്ന പേജ് തുറക്കാൻ കഴിയില്ല.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ആ പേജ് ഇപ്പോൾ നിലവിലില്ല.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>ഈ ബട്ടൺ പേജ് “{name}” തുറക്കാതായാൽ അവിടേക്ക് മറ്റൊന്നും നയിക്കില്ല.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>സംസാരിക്കുന്നയാളുടെ ലിംഗം</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>നിശ്ചയിച്ചിട്ടില്ല</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>സ്ത്രീലിംഗം</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>പുല്ലിംഗം</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” പുതിയ പ്രൊഫൈലായി ഇമ്പോർട്ട് ചെയ്യണോ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ബോർഡ് പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>എല്ലാ പേജുകളും</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>കാണിക്കുന്ന പേജ്</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>പേപ്പർ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>കളങ്ങൾ സ്ക്രീനിലേതുപോലെ</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ഓരോ പേജും ഒരു ഷീറ്റിൽ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ഷീറ്റ് {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ബോർഡ് PDF ആയി സംരക്ഷിച്ചു</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ബോർഡ് പ്രിന്റ് ചെയ്യാനായില്ല</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ഉപയോഗ റിപ്പോർട്ട്</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ദിവസം</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ദിവസം</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>എല്ലാം</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ഏറ്റവും കൂടുതൽ ഉപയോഗിച്ച വാക്കുകൾ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>ദിവസേനയുള്ള വാക്കുകൾ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ഹോം പേജിൽ നിന്ന്: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ഒരിക്കലും ഉപയോഗിക്കാത്ത ബോർഡ് വാക്കുകൾ</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV എക്സ്പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ലോഗ് മായ്ക്കുക</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ഈ പ്രൊഫൈലിന്റെ ഉപയോഗ ലോഗ് മായ്ക്കണോ? ഇത് പഴയപടിയാക്കാനാവില്ല.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ഉപയോഗ ലോഗ് മായ്ച്ചു</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ആൾമാറാട്ട മോഡ് ഓണാണ്: വാക്കുകൾ രേഖപ്പെടുത്തുന്നില്ല.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ഈ കാലയളവിൽ വാക്കുകളൊന്നുമില്ല.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>സമീപകാല സന്ദേശങ്ങൾ</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>വാക്യമായി സംരക്ഷിക്കുക</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>നിങ്ങളുടെ വാക്യങ്ങളിൽ സംരക്ഷിച്ചു</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>വാക്യം തിരുത്തുക</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>മുകളിലേക്ക് നീക്കുക</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>താഴേക്ക് നീക്കുക</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>തിരികെ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>സ്കാൻ ക്രമം</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>ആദ്യം വരികൾ, പിന്നെ ഇനങ്ങൾ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ഒരു സമയം ഒരു ഇനം</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>തിരഞ്ഞെടുപ്പിന് ശേഷം ഇടവേള</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>സ്വിച്ചിന്റെ ആദ്യ അമർത്തലിൽ സ്കാനിംഗ് തുടങ്ങുക</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>പോയിന്റർ നിർത്തി തിരഞ്ഞെടുക്കൽ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ഓഫ്</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>വ്യക്തമായി കാണുന്ന ഹൈലൈറ്റ്</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ഈ ഭാഷ കമ്പ്യൂട്ടറിന്റെ കീബോർഡും അതിന്റെ ഇൻപുട്ട് രീതിയും ഉപയോഗിച്ചാണ് ടൈപ്പ് ചെയ്യുന്നത്.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>സ്പേസ്</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ബാക്ക്‌സ്പേസ്</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>ഷിഫ്റ്റ്</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ക്ലൗഡ് സെർവർ…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>പ്രോജക്റ്റ് വിലാസം</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>പബ്ലിക് കീ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ക്ലൗഡ് സെർവർ ഒന്നും സജ്ജമാക്കിയിട്ടില്ല.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>വിലാസം https:// എന്ന് തുടങ്ങണം (http:// ഈ കമ്പ്യൂട്ടറിന് മാത്രം).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>സെർവർ പ്രതികരിക്കുന്നില്ല.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ഇത് Kalvo-യുടെ ക്ലൗഡ് സെർവർ അല്ല, അല്ലെങ്കിൽ കീ തെറ്റാണ്.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>കോഡ് ഉപയോഗിച്ച് തുറക്കുക…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>ഷെയർ കോഡിൽ 8 അക്ഷരങ്ങളും അക്കങ്ങളുമുണ്ട്.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ഈ കോഡുള്ള ബാക്കപ്പ് ഇല്ല.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>പുതിയ ഷെയർ കോഡ്</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ബാക്കപ്പ് “{name}” ക്ലൗഡിൽ നിന്ന് ഇല്ലാതാക്കണോ? അതിന്റെ ഷെയർ കോഡ് ഇനി പ്രവർത്തിക്കില്ല.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>എല്ലാം</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>വിഭാഗം</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>അക്ഷര കീകളുടെ ക്രമം</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>അക്ഷരമാലാക്രമത്തിൽ</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ഏറ്റവും കൂടുതൽ ഉപയോഗിക്കുന്നവ ആദ്യം</translation>
    </message>
</context>
</TS>
