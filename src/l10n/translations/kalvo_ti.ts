<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ti">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ተበጻሕነት</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ወስኽ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ሓረግ ወስኽ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ካርድ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ማህደር</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ኣቓልቦ ስሓብ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ይቕሬታ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ምልውዋጥ ሰሌዳ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ሕብሪ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>መለለዪ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ዝዝረብ ጽሑፍ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ሰርዝ</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ምልክት ምረጽ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ሓረግ ኣጽሪ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>መግለጺ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ማህደር</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ኣገዳሲ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ነገር</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ሰባት</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ቦታ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ሕቶ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ማሕበራዊ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ተግባር</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ፍጠር</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ደምስስ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ናይ መወዳእታ ቃል ደምስስ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>መምርሒ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ንሓዋሩ ብነጻ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ሕጂ ደግፉ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>መጠወቒ ኣርም</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ናይ ምእራም ሁነታ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN ኣእቱ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ካብ ናይ ምእራም ሁነታ ውጻእ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ፕሮፋይል ናብ ወጻኢ ተሰዲዱ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ፕሮፋይል ናብ ወጻኢ ስደድ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ካብ ስእልታት</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ዓቢ ኣርኢ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>መበገሲ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>መጠወቒ ሕባእ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ዝተሓብኡ መጠወቕታት ቦታኦም ይሕዙ፤ ዋላ ሓደ ኣይንቀሳቐስን።</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ፕሮፋይል ኣትዩ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ምምጻእ ኣይሰለጠን</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ፕሮፋይል ኣምጽእ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>መልእኽቲ ጽሓፍ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ኪቦርድ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>እዚ መሳርሒ ነዚ ቋንቋ ድምጺ የብሉን። ኣብ ቅጥዕታት ስርዓት ክትጽዕንዎ ትኽእሉ ኢኹም።</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ቋንቋ ድለ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ምናሌታት ብእንግሊዝኛ እዮም፤ ካርድታት ተተርጒሞም እዮም።</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ሓድሽ ፕሮፋይል</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ሰሌዳ ናብ ወጻኢ ስደድ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ሰሌዳ ናብ ወጻኢ ተሰዲዱ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ሰሌዳ ኣምጽእ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ሰሌዳ ከም ሓድሽ ፕሮፋይል ኣትዩ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ሕራይ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. ምልክታት ጠውቑ – ይንበቡን ኣብ ላዕሊ ይእከቡን።
2. ምሉእ ሓረግ ንምንባብ ነቲ መስመር ሓረግ ጠውቑ።
3. ናይ ምእራም ሁነታ (ስእሊ መሸጎር፣ PIN 7096)፦ መጠወቕታት ቀይሩ፣ ስእልታት ወስኹ፣ ፕሮፋይላት ኣመሓድሩ።
4. ኩሉ ብዘይ ኢንተርነት ይሰርሕ – ምስምማዕ ደበና ኣማራጺ እዩ።

Kalvo AAC ንሓዋሩ ብነጻ እዩ።</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ንዘራረብ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>እንቋዕ ናብ Kalvo AAC ብደሓን መጻእኩም</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ማህደር ክፈት</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>ዝቕጽል ገጽ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>ዝሓለፈ ገጽ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>በጃኹም ፍትሑ፦ {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>ንዓበይቲ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ገና ሓረግ የለን። ብተደጋጋሚ እትጥቀሙሎም ሓረጋት ወስኹ — ሓደ ምጥዋቕ የንብቦም።</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ሓረጋተይ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ናይ ምእራም ሁነታ ካብ ብጌጋ ዝግበሩ ለውጥታት ይከላኸል</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ስም ፕሮፋይል</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ፕሮፋይላት</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ምልክት ኣወግድ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ዓቅብ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ምልክታት ድለ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ቅጥዕታት</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ግዜ ጠዊቕካ ምሓዝ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ድምጻዊ መተሓሳሰቢታት</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ስዉር (ካብ ቃላተይ ኣይትመሃር)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ቋንቋ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ቃና ድምጺ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ቅልጣፈ ምድህሳስ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ምድህሳስ ብደጋዊ መጠወቒ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>መስመራት ሓደ ብሓደ ይበርሁ። Space = ዝቕጽል፣ Enter = ምረጽ። ደጋዊ መጠወቕታት ከም እዞም መፍትሕ ይሰርሑ።</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>መለለዪ ኣብ ትሕቲ ምልክታት ኣርኢ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ነፍሲ ወከፍ ቃል ብቕጽበት ኣንብብ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ቅልጣፈ ዘረባ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ድምጺ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ኮድ ምክፋል</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>እንደገና ኣርኢ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ሓረግ ኣንብብ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ምስምማዕ ተዛዚሙ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ኢመይል</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ምስምማዕ ኣይሰለጠን</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ቃል ምሕላፍ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ቅዳሓት ኣውርድ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ነዚ ፕሮፋይል ጸዓን</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>ከም {email} ኣቲኹም ኣለኹም</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>እቶ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ውጻእ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ሕሳብ ፍጠር</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ምስምማዕ ደበና (ኣማራጺ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>እንታይ ክትውስኹ ትደልዩ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ጌጋ PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ፕሮፋይል ደምስስ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>«{name}» ዝብል ፕሮፋይል ምስ ሰሌዳኡን ሓረጋቱን ይደምሰስ ድዩ? ቅዳሑ ይዕቀብ እዩ።</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>ከም ሓድሽ ፕሮፋይል</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>እቲ ፋይል «{name}» ሒዙ ኣሎ፣ እዚ ድማ ኣብዚ ድሮ ኣሎ። ከም ሓድሽ ፕሮፋይል ከተእትውዎ ትደልዩ ዶ፣ ወይስ ነቲ ዘሎ ብእኡ ክትትክእዎ? እቲ ዘሎ ቅድም ከም ቅዳሕ ይዕቀብ።</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>እዚ ፕሮፋይል ኣብዚ ድሮ ኣሎ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ተክእ</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>እቲ ናይ መወዳእታ ፕሮፋይል ክድምሰስ ኣይክእልን።</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ፕሮፋይል ተደምሲሱ</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>ስም ፕሮፋይል ቀይር</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ምለስ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» ብናይ {time} ቅዳሕ ይተካእ ድዩ? እቲ ህሉው ኩነታት ቅድም ከም ቅዳሕ ስለ ዝዕቀብ፣ እዚ ክምለስ ይኽእል።</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ቅዳሕ ተመሊሱ</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ምምላስ ኣይሰለጠን</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>መጠወቕታት፦ {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ቅዳሓት</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ገና ቅዳሕ የለን። ድሕሪ ነፍሲ ወከፍ ለውጢ ቀልጢፉ ሓደ ቅዳሕ ይውሰድ።</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>መጠወቒ «{name}» ይደምሰስ ድዩ? ምምላስ ይመልሶ።</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>ገጽ «{name}» ምስ ኩሉ ኣብኡ ዘሎ እውን ደምስስ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ለውጢ ክዕቀብ ኣይከኣለን። ሰሌዳ ከም ዝነበሮ እዩ።</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ምምላስ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ደጊምካ ግበር</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ኣብዚ ገጽ ባዶ ክፍሊ የለን። ዋላ ሓንቲ ኣይተለጠፈን።</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>ናብ ገጽ ኣግዕዝ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN ቀይር</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>ናይ ሕጂ PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>ሓድሽ PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>ሓድሽ PIN ደጊምካ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>ሓድሽ PIN ካብ 4 ክሳብ 8 ኣሃዛት ኣለዎ።</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>ክልቲኦም ሓደስቲ PIN ሓደ ኣይኮኑን።</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN ተቐዪሩ።</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>ብዙሓት ጌጋ PIN። ድሕሪ {seconds} ካልኢት ደጊምካ ፈትን።</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ናይ ምእራም ሁነታ ኣብ {seconds} ካልኢት ይውዳእ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ኣብ ናይ ምእራም ሁነታ ጽናሕ</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ዓቐን መርበብ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>መስመራት</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ዓምድታት</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ዝኸፍቶ ገጽ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>ሓድሽ ገጽ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>ሽም ገጽ</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ስማዕ</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ማህደር ዝርከበሉ ገጽ ክኸፍት ኣይክእልን።</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>እቲ ገጽ ድሕሪ ሕጂ የለን።</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>እዚ መልጎም ንገጽ «{name}» ምስ ዘይከፈቶ፡ ካልእ ናብኡ ዘብጽሕ የለን።</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>ጾታ ተዛራባይ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>ኣይተወሰነን</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ኣንስታይ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ተባዕታይ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» ከም ሓድሽ ፕሮፋይል ይምጻእ ድዩ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ሰሌዳ ሕተም</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ኩሎም ገጻት</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ዝርአ ዘሎ ገጽ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>ወረቐት</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ሳጹናት ከም ኣብ ስክሪን</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ነፍሲ ወከፍ ገጽ ኣብ ሓደ ወረቐት</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}፣ ወረቐት {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ሰሌዳ ከም PDF ተዓቂቡ</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ሰሌዳ ክሕተም ኣይከኣለን</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ጸብጻብ ኣጠቓቕማ</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 መዓልቲ</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 መዓልቲ</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ኩሉ</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ብዝበዝሐ ዝተጠቕምሉ ቃላት</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>ቃላት ብመዓልቲ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ካብ መበገሲ ገጽ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ፈጺሞም ዘይተጠቕምሉ ቃላት ሰሌዳ</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ኣውጽእ</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>መዝገብ ኣጽሪ</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>መዝገብ ኣጠቓቕማ ናይዚ ፕሮፋይል ይጽረ ድዩ? እዚ ክምለስ ኣይክእልን እዩ።</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>መዝገብ ኣጠቓቕማ ተጸሪዩ</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ሕቡእ ኩነታት ተወሊዑ ኣሎ: ቃላት ኣይምዝገቡን።</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ኣብዚ እዋን ቃላት የለን።</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>ናይ ቀረባ እዋን መልእኽትታት</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>ከም ሓረግ ዓቅብ</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>ኣብ ሓረጋትካ ተዓቂቡ</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ሓረግ ኣርም</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ናብ ላዕሊ ኣግዕዝ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ናብ ታሕቲ ኣግዕዝ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ተመለስ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ስርዓት ምድህሳስ</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>መጀመርታ መስመራት፡ ድሕሪኡ ኣቕሑ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ሓደ ብሓደ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>ድሕሪ ምርጫ ምዕራፍ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ምድህሳስ ብቀዳማይ ጸቕጢ መቐየሪ ጀምር</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>ጠቋሚ ብምዕጋት ምምራጽ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ጠፊኡ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ብንጹር ዝርአ ምጉላሕ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>እዚ ቋንቋ ብመጽሓፍ መፍትሕ ኮምፒተርን ኣገባብ ምእታዉን ይጽሓፍ።</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>ባዶ ቦታ</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ንድሕሪት ደምስስ</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ናይ ደበና ሰርቨር…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ኣድራሻ ፕሮጀክት</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>ህዝባዊ መፍትሕ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ዝተዳለወ ናይ ደበና ሰርቨር የለን።</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ኣድራሻ ብ https:// ክጅምር ኣለዎ (http:// ንዚ ኮምፒዩተር ጥራይ)።</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>ሰርቨር ኣይምልስን።</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>እዚ ንKalvo ናይ ደበና ሰርቨር ኣይኮነን፣ ወይ መፍትሕ ጌጋ እዩ።</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>ብኮድ ክፈት…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>ኮድ ምክፋል 8 ፊደላትን ቁጽርታትን ኣለዎ።</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>እዚ ኮድ ዘለዎ ቅዳሕ የለን።</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>ሓድሽ ኮድ ምክፋል</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ቅዳሕ “{name}” ካብ ደበና ይደምሰስ? ኮድ ምክፋሉ ድሕሪ ሕጂ ኣይሰርሕን።</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ኩሉ</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>ምድብ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ስርዓት መፍትሕታት ፊደላት</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>ብስርዓት ፊደል</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>እቶም ብዝያዳ ዝጥቀመሎም ቅድሚት</translation>
    </message>
</context>
</TS>
