<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="si">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ප්‍රවේශ්‍යතාව</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>එක් කරන්න</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>වාක්‍යයක් එක් කරන්න</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>කාඩ්පත</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ෆෝල්ඩරය</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>අවධානය ගන්න</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>සමාවෙන්න!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>පුවරු හුවමාරුව (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>පාට</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ලේබලය</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>කියවන පාඨය</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>සංකේතය තෝරන්න</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>වාක්‍යය මකන්න</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>විස්තරය</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ෆෝල්ඩරය</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>වැදගත්</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>දෙය</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>පුද්ගලයන්</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ස්ථානය</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ප්‍රශ්නය</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>සමාජීය</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ක්‍රියාව</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>සාදන්න</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>මකන්න</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>අවසාන වචනය මකන්න</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>උපදෙස්</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>සදහටම නොමිලේ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>දැන් සහාය දෙන්න</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>බොත්තම සංස්කරණය කරන්න</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>සංස්කරණ ප්‍රකාරය</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN ඇතුළු කරන්න</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>සංස්කරණ ප්‍රකාරයෙන් ඉවත් වන්න</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>පැතිකඩ අපනයනය කරන ලදී</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>පැතිකඩ අපනයනය කරන්න</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ගැලරියෙන්</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>විශාලව පෙන්වන්න</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>මුල් පිටුව</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>බොත්තම සඟවන්න</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>සැඟවූ බොත්තම් තම ස්ථානය රඳවා ගනී, එබැවින් කිසිවක් චලනය නොවේ.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>පැතිකඩ ආයාත කරන ලදී</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ආයාත කිරීම අසමත් විය</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>පැතිකඩ ආයාත කරන්න</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ඔබේ පණිවිඩය ලියන්න…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>යතුරුපුවරුව</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>මෙම උපාංගයේ මෙම භාෂාව සඳහා හඬක් නැත. ඔබට පද්ධති සැකසීම් තුළ හඬක් ස්ථාපනය කළ හැක.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>භාෂාව සොයන්න</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>මෙනු ඉංග්‍රීසියෙන් දිස් වේ; කාඩ්පත් පරිවර්තනය කර ඇත.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>නව පැතිකඩ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>පුවරුව අපනයනය කරන්න (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>පුවරුව අපනයනය කරන ලදී</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>පුවරුව ආයාත කරන්න (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>පුවරුව නව පැතිකඩක් ලෙස ආයාත කරන ලදී</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>හරි</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. සංකේත මත තට්ටු කරන්න – ඒවා කියවී ඉහළින් එකතු වේ.
2. මුළු වාක්‍යයම කියවීමට වාක්‍ය තීරුව තට්ටු කරන්න.
3. සංස්කරණ ප්‍රකාරය (අගුළු අයිකනය, PIN 7096): බොත්තම් වෙනස් කරන්න, ඡායාරූප එක් කරන්න, පැතිකඩ කළමනාකරණය කරන්න.
4. සියල්ල නොබැඳිව ක්‍රියා කරයි – වලාකුළු සමමුහූර්තය අවශ්‍ය නම් පමණි.

Kalvo AAC සදහටම නොමිලේ.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>අපි කතා කරමු!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC වෙත සාදරයෙන් පිළිගනිමු</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ෆෝල්ඩරය විවෘත කරන්න</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>ඊළඟ පිටුව</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>පෙර පිටුව</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>කරුණාකර විසඳන්න: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>වැඩිහිටියන් සඳහා</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>තවම වාක්‍ය නැත. නිතර භාවිත කරන වාක්‍ය එක් කරන්න — එක් තට්ටුවකින් ඒවා කියවේ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>මගේ වාක්‍ය</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>සංස්කරණ ප්‍රකාරය අහම්බෙන් සිදුවන වෙනස්කම්වලින් ආරක්ෂා කරයි</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>පැතිකඩ නම</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>පැතිකඩ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>සංකේතය ඉවත් කරන්න</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>සුරකින්න</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>සංකේත සොයන්න</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>සැකසීම්</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ස්පර්ශය රඳවන කාලය</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ශ්‍රව්‍ය ඉඟි</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>අප්‍රකට (මගේ වචනවලින් ඉගෙන නොගනී)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>භාෂාව</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>හඬේ තාරතාව</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ස්කෑන් කිරීමේ වේගය</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ස්විච ස්කෑනිං</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>පේළි එකින් එක උද්දීපනය වේ. Space = ඊළඟ, Enter = තෝරන්න. බාහිර ස්විච මෙම යතුරු ලෙසම ක්‍රියා කරයි.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>සංකේත යට ලේබල පෙන්වන්න</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>සෑම වචනයක්ම වහාම කියවන්න</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>කථන වේගය</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>හඬ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>බෙදාගැනීමේ කේතය</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>නැවත පෙන්වන්න</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>වාක්‍යය කියවන්න</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>සමමුහූර්තය නිම විය</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ඊමේල්</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>සමමුහූර්තය අසමත් විය</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>මුරපදය</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>සුරැකි පිටපත් බාගන්න</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>මෙම පැතිකඩ උඩුගත කරන්න</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} ලෙස පුරනය වී ඇත</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>පුරනය වන්න</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>වරන්න</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ගිණුමක් සාදන්න</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>වලාකුළු සමමුහූර්තය (විකල්ප)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ඔබට එක් කිරීමට අවශ්‍ය කුමක්ද?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>වැරදි PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>පැතිකඩ මකන්න</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” පැතිකඩ එහි පුවරුව සහ වාක්‍ය සමඟ මකන්නද? එහි සුරැකි පිටපතක් තබා ගනු ලැබේ.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>නව පැතිකඩක් ලෙස</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ගොනුවේ “{name}” ඇත, එය දැනටමත් මෙහි ඇත. එය නව පැතිකඩක් ලෙස ආයාත කරන්නද, නැතහොත් පවතින පැතිකඩ එයින් ප්‍රතිස්ථාපනය කරන්නද? පවතින පැතිකඩෙහි සුරැකි පිටපතක් පළමුව සාදනු ලැබේ.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>මෙම පැතිකඩ දැනටමත් මෙහි ඇත</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ප්‍රතිස්ථාපනය කරන්න</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>අවසාන පැතිකඩ මැකිය නොහැක.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>පැතිකඩ මකන ලදී</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>පැතිකඩ නැවත නම් කරන්න</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ප්‍රතිසාධනය කරන්න</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” පැතිකඩ {time} දී සාදන ලද සුරැකි පිටපතින් ප්‍රතිස්ථාපනය කරන්නද? වත්මන් තත්ත්වයේ සුරැකි පිටපතක් පළමුව සාදනු ලබන බැවින් මෙය අහෝසි කළ හැක.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>සුරැකි පිටපත ප්‍රතිසාධනය කරන ලදී</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ප්‍රතිසාධනය අසමත් විය</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>බොත්තම්: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>සුරැකි පිටපත්</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>තවම සුරැකි පිටපත් නැත. සෑම වෙනස් කිරීමකටම ටික වේලාවකට පසු එකක් සාදනු ලැබේ.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>“{name}” බොත්තම මකන්නද? අහෝසි කිරීමෙන් එය නැවත ලැබේ.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>“{name}” පිටුව සහ එහි ඇති සියල්ලත් මකන්න</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>වෙනස සුරැකිය නොහැකි විය. පුවරුව පෙර පරිදිම ඇත.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>අහෝසි කරන්න</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>යළි කරන්න</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>මෙම පිටුවේ හිස් කොටුවක් නැත. කිසිවක් ඇලවූයේ නැත.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>පිටුවට ගෙන යන්න…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN වෙනස් කරන්න</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>වත්මන් PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>නව PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>නව PIN නැවත</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>නව PIN හි ඉලක්කම් 4 සිට 8 දක්වා ඇත.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>නව PIN දෙක සමාන නැත.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN වෙනස් කළා.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>වැරදි PIN ඕනෑවට වඩා. තත්පර {seconds} කින් නැවත උත්සාහ කරන්න.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>සංස්කරණ ප්‍රකාරය තත්පර {seconds} කින් අවසන් වේ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>සංස්කරණ ප්‍රකාරයේ රැඳී සිටින්න</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ජාලයේ ප්‍රමාණය</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>පේළි</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>තීරු</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>විවෘත කරන පිටුව</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>නව පිටුව</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>පිටුවේ නම</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>අහන්න</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ෆෝල්ඩරයකට එය ඇති පිටුවම විවෘත කළ නොහැක.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>එම පිටුව තවදුරටත් නැත.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>මෙම බොත්තම “{name}” පිටුව විවෘත නොකළ පසු, වෙන කිසිවක් එතැනට නොයයි.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>කථිකයාගේ ලිංගය</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>සකසා නැත</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ස්ත්‍රී</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>පුරුෂ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” නව පැතිකඩක් ලෙස ආයාත කරන්නද?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>පුවරුව මුද්‍රණය කරන්න</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>සියලු පිටු</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>පෙන්වන පිටුව</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>කඩදාසි</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>කොටු තිරයේ මෙන්</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>සෑම පිටුවක්ම එක පත්‍රයක</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, පත්‍රය {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>පුවරුව PDF ලෙස සුරැකිණි</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>පුවරුව මුද්‍රණය කළ නොහැකි විය</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>භාවිත වාර්තාව</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>දින 7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>දින 30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>සියල්ල</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>වැඩියෙන්ම භාවිත වූ වචන</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>දිනකට වචන</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>මුල් පිටුවෙන්: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>කිසිදා භාවිත නොවූ පුවරු වචන</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV අපනයනය</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ලොගය හිස් කරන්න</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>මෙම පැතිකඩේ භාවිත ලොගය හිස් කරන්නද? මෙය අහෝසි කළ නොහැක.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>භාවිත ලොගය හිස් කරන ලදී</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>අප්‍රකට ප්‍රකාරය ක්‍රියාත්මකයි: වචන සටහන් නොවේ.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>මෙම කාලයේ වචන නැත.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>මෑත පණිවිඩ</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>වාක්‍යයක් ලෙස සුරකින්න</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>ඔබගේ වාක්‍යවලට සුරැකිණි</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>වාක්‍යය සංස්කරණය කරන්න</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ඉහළට ගෙන යන්න</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>පහළට ගෙන යන්න</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ආපසු</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ස්කෑන් අනුපිළිවෙළ</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>පළමුව පේළි, පසුව අයිතම</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>වරකට එක් අයිතමයක්</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>තේරීමෙන් පසු විරාමය</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ස්විචයේ පළමු එබීමෙන් ස්කෑන් කිරීම අරඹන්න</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>දර්ශකය නවතා තේරීම</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>අක්‍රියයි</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>පැහැදිලිව පෙනෙන ඉස්මතු කිරීම</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>මෙම භාෂාව පරිගණකයේ යතුරුපුවරුව සහ එහි ආදාන ක්‍රමය මගින් ලියනු ලැබේ.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>හිස්තැන</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>පසුපසට මකන්න</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>වලාකුළු සේවාදායකය…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ව්‍යාපෘති ලිපිනය</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>පොදු යතුර</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>වලාකුළු සේවාදායකයක් සකසා නැත.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ලිපිනය https:// වලින් ආරම්භ විය යුතුය (http:// මෙම පරිගණකයට පමණි).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>සේවාදායකය පිළිතුරු නොදේ.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>මෙය Kalvo සඳහා වලාකුළු සේවාදායකයක් නොවේ, නැතහොත් යතුර වැරදිය.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>කේතයෙන් විවෘත කරන්න…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>බෙදාගැනීමේ කේතයක අකුරු සහ ඉලක්කම් 8ක් ඇත.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>මෙම කේතය සහිත පිටපතක් නැත.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>නව බෙදාගැනීමේ කේතය</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>“{name}” පිටපත වලාකුළෙන් මකන්නද? එහි බෙදාගැනීමේ කේතය තවදුරටත් ක්‍රියා නොකරයි.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>සියල්ල</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>ප්‍රවර්ගය</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>අකුරු යතුරුවල අනුපිළිවෙළ</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>අකාරාදී පිළිවෙළට</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>වැඩිපුරම භාවිත වන ඒවා මුලින්</translation>
    </message>
</context>
</TS>
