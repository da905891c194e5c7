<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="am">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ተደራሽነት</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>አክል</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ሐረግ አክል</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ካርድ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>አቃፊ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ትኩረት ሳብ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ይቅርታ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>የሰሌዳ ልውውጥ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ቀለም</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ስያሜ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>የሚነገረው ጽሑፍ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ይቅር</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ምልክት ምረጥ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ዓረፍተ ነገሩን አጽዳ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ገላጭ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>አቃፊ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>አስፈላጊ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ነገር</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ሰዎች</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ቦታ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ጥያቄ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ማኅበራዊ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ድርጊት</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ፍጠር</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ሰርዝ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>የመጨረሻውን ቃል ሰርዝ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>መመሪያ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ለዘላለም ነጻ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>አሁን ይደግፉ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>አዝራር አርትዕ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>የአርትዖት ሁነታ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN ያስገቡ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ከአርትዖት ሁነታ ውጣ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>መገለጫው ወደ ውጭ ተልኳል</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>መገለጫ ወደ ውጭ ላክ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ከማዕከለ-ስዕላት</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>በትልቁ አሳይ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>መነሻ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>አዝራር ደብቅ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>የተደበቁ አዝራሮች ቦታቸውን ይይዛሉ፤ ምንም አይንቀሳቀስም።</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>መገለጫው ገብቷል</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ማስመጣት አልተሳካም</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>መገለጫ አስመጣ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>መልእክትዎን ይጻፉ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>የቁልፍ ሰሌዳ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ይህ መሣሪያ ለዚህ ቋንቋ ድምፅ የለውም። በሥርዓቱ ቅንብሮች ውስጥ መጫን ይችላሉ።</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ቋንቋ ፈልግ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ምናሌዎቹ በእንግሊዝኛ ይታያሉ፤ ካርዶቹ ተተርጉመዋል።</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>አዲስ መገለጫ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ሰሌዳ ወደ ውጭ ላክ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ሰሌዳው ወደ ውጭ ተልኳል</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ሰሌዳ አስመጣ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ሰሌዳው እንደ አዲስ መገለጫ ገብቷል</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. ምልክቶችን ይንኩ – ይነገራሉ፣ ከላይም ይሰበሰባሉ።
2. ሙሉውን ዓረፍተ ነገር ለማሰማት የዓረፍተ ነገሩን አሞሌ ይንኩ።
3. የአርትዖት ሁነታ (የቁልፍ ምስል፣ PIN 7096)፦ አዝራሮችን ይቀይሩ፣ ፎቶዎችን ያክሉ፣ መገለጫዎችን ያስተዳድሩ።
4. ሁሉም ነገር ያለ በይነመረብ ይሠራል – የደመና ማመሳሰል አማራጭ ነው።

Kalvo AAC ለዘላለም ነጻ ነው።</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>እንነጋገር!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>እንኳን ወደ Kalvo AAC በደህና መጡ</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>አቃፊ ክፈት</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>ቀጣይ ገጽ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>ቀዳሚ ገጽ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>እባክዎ ይፍቱ፦ {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>ለአዋቂዎች</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>እስካሁን ምንም ሐረግ የለም። ብዙ ጊዜ የሚጠቀሙባቸውን ዓረፍተ ነገሮች ያክሉ — አንድ ንክኪ ያሰማቸዋል።</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>የእኔ ሐረጎች</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>የአርትዖት ሁነታን ካልታሰቡ ለውጦች ይጠብቃል</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>የመገለጫ ስም</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>መገለጫዎች</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ምልክት አስወግድ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>አስቀምጥ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ምልክቶችን ፈልግ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ቅንብሮች</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>የመንካት መቆያ ጊዜ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>የድምፅ ፍንጮች</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ማንነት የማያሳውቅ (ከቃላቶቼ አትማር)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ቋንቋ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>የድምፅ ቅላጼ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>የቅኝት ፍጥነት</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>በውጫዊ አዝራር ቅኝት</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ረድፎች አንድ በአንድ ይደምቃሉ። Space = ቀጣይ፣ Enter = ምረጥ። ውጫዊ አዝራሮች እንደነዚህ ቁልፎች ይሠራሉ።</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ከምልክቶች በታች ስያሜ አሳይ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>እያንዳንዱን ቃል ወዲያውኑ ተናገር</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>የንግግር ፍጥነት</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ድምፅ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>የማጋሪያ ኮድ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>እንደገና አሳይ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ዓረፍተ ነገሩን ተናገር</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ማመሳሰል ተጠናቋል</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ኢሜይል</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ማመሳሰል አልተሳካም</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>የይለፍ ቃል</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ቅጂዎችን አውርድ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ይህን መገለጫ ስቀል</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>እንደ {email} ገብተዋል</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ግባ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ውጣ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>መለያ ፍጠር</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>የደመና ማመሳሰል (አማራጭ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ምን ማከል ይፈልጋሉ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>የተሳሳተ PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>መገለጫ ሰርዝ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>«{name}» የተባለው መገለጫ ከሰሌዳውና ከሐረጎቹ ጋር ይሰረዝ? የእሱ ቅጂ ይቀመጣል።</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>እንደ አዲስ መገለጫ</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ፋይሉ «{name}» ይዟል፤ ይህ መገለጫ እዚህ አስቀድሞ አለ። እንደ አዲስ መገለጫ ማስመጣት ይፈልጋሉ ወይስ ያለውን በእሱ መተካት? ያለው መገለጫ በመጀመሪያ እንደ ቅጂ ይቀመጣል።</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ይህ መገለጫ እዚህ አስቀድሞ አለ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ተካ</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>የመጨረሻውን መገለጫ መሰረዝ አይቻልም።</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>መገለጫው ተሰርዟል</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>መገለጫውን እንደገና ሰይም</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ወደነበረበት መልስ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» በ{time} በተቀመጠው ቅጂ ይተካ? የአሁኑ ሁኔታ በመጀመሪያ እንደ ቅጂ ስለሚቀመጥ ይህን መቀልበስ ይቻላል።</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ቅጂው ወደነበረበት ተመልሷል</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ወደነበረበት መመለስ አልተሳካም</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>አዝራሮች፦ {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ቅጂዎች</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>እስካሁን ምንም ቅጂ የለም። ከእያንዳንዱ ለውጥ ጥቂት ቆይቶ አንድ ቅጂ ይቀመጣል።</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ቁልፉን «{name}» ይሰረዝ? በመቀልበስ ይመለሳል።</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>ገጹን «{name}» እና በላዩ ያለውን ሁሉ ደግሞ ሰርዝ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ለውጡ ሊቀመጥ አልቻለም። ሰሌዳው እንደነበረ ነው።</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ቀልብስ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ድገም</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>በዚህ ገጽ ላይ ነጻ ሕዋስ የለም። ምንም አልተለጠፈም።</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>ወደ ገጽ አንቀሳቅስ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN ቀይር</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>የአሁኑ PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>አዲስ PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>አዲሱን PIN እንደገና</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>አዲሱ PIN ከ4 እስከ 8 አሃዞች አሉት።</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>ሁለቱ አዲስ PINዎች አይመሳሰሉም።</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN ተቀይሯል።</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>በጣም ብዙ የተሳሳቱ PINዎች። በ{seconds} ሰ ውስጥ እንደገና ይሞክሩ።</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>የአርትዖት ሁነታ በ{seconds} ሰ ውስጥ ያበቃል</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>በአርትዖት ሁነታ ቆይ</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>የፍርግርግ መጠን</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>ረድፎች</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ዓምዶች</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>የሚከፍተው ገጽ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>አዲስ ገጽ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>የገጹ ስም</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>አዳምጥ</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>አቃፊ ያለበትን ገጽ መክፈት አይችልም።</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ያ ገጽ ከእንግዲህ የለም።</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>ይህ አዝራር ገጹን «{name}» ካልከፈተ በኋላ ወደዚያ የሚመራ ሌላ ነገር የለም።</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>የተናጋሪው ጾታ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>አልተዘጋጀም</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ሴት</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ወንድ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» እንደ አዲስ መገለጫ ይምጣ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ሰሌዳውን አትም</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ሁሉም ገጾች</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>የሚታየው ገጽ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>ወረቀት</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ሳጥኖች እንደ ማያ ገጹ</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>እያንዳንዱ ገጽ በአንድ ሉህ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}፣ ሉህ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ሰሌዳው እንደ PDF ተቀምጧል</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ሰሌዳውን ማተም አልተቻለም</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>የአጠቃቀም ሪፖርት</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ቀናት</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ቀናት</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ሁሉም</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>በብዛት የተጠቀሙባቸው ቃላት</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>ቃላት በቀን</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ከመነሻ ገጹ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ፈጽሞ ያልተጠቀሙባቸው የሰሌዳ ቃላት</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ላክ</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>መዝገቡን አጽዳ</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>የዚህን መገለጫ የአጠቃቀም መዝገብ ይጽዳ? ይህ ሊቀለበስ አይችልም።</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>የአጠቃቀም መዝገቡ ጸድቷል</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ማንነት የማያሳውቅ ሁነታ በርቷል፦ ቃላት አይመዘገቡም።</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>በዚህ ጊዜ ውስጥ ምንም ቃል የለም።</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>የቅርብ ጊዜ መልዕክቶች</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>እንደ ሐረግ አስቀምጥ</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>በሐረጎችዎ ውስጥ ተቀምጧል</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ሐረጉን አርትዕ</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ወደ ላይ ውሰድ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ወደ ታች ውሰድ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ተመለስ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>የቅኝት ቅደም ተከተል</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>መጀመሪያ ረድፎች፣ ከዚያ ንጥሎች</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>አንድ በአንድ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>ከምርጫ በኋላ ቆም ማለት</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ቅኝቱን በመጀመሪያው የመቀየሪያ ጫና ጀምር</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>ጠቋሚውን በማቆም መምረጥ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ጠፍቷል</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>በግልጽ የሚታይ ማድመቂያ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ይህ ቋንቋ በኮምፒውተሩ የቁልፍ ሰሌዳ እና በግቤት ዘዴው ይጻፋል።</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>ክፍተት</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ወደኋላ ደምስስ</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>የደመና አገልጋይ…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>የፕሮጀክት አድራሻ</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>የሕዝብ ቁልፍ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ምንም የደመና አገልጋይ አልተዘጋጀም።</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>አድራሻው በ https:// መጀመር አለበት (http:// ለዚህ ኮምፒውተር ብቻ)።</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>አገልጋዩ ምላሽ አይሰጥም።</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ይህ ለKalvo የደመና አገልጋይ አይደለም፣ ወይም ቁልፉ ትክክል አይደለም።</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>በኮድ ክፈት…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>የማጋሪያ ኮድ 8 ፊደሎችና አሃዞች አሉት።</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ይህ ኮድ ያለው ቅጂ የለም።</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>አዲስ የማጋሪያ ኮድ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ቅጂውን “{name}” ከደመናው ይሰረዝ? የማጋሪያ ኮዱ ከእንግዲህ አይሠራም።</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ሁሉም</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>ምድብ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>የፊደል ቁልፎች ቅደም ተከተል</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>በፊደል ተራ</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>በብዛት የሚጠቀሙት መጀመሪያ</translation>
    </message>
</context>
</TS>
