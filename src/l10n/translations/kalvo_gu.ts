<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ઍક્સેસિબિલિટી</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ઉમેરો</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>વાક્ય ઉમેરો</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>કાર્ડ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ફોલ્ડર</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ધ્યાન ખેંચો</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>જરા સાંભળો!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>બોર્ડ આયાત/નિકાસ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>રંગ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>લેબલ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>બોલાતો ટેક્સ્ટ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>પ્રતીક પસંદ કરો</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>વાક્ય સાફ કરો</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>વર્ણન</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ફોલ્ડર</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>મહત્ત્વનું</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>વસ્તુ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>લોકો</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>સ્થાન</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>પ્રશ્ન</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>વાતચીત</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ક્રિયા</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>બનાવો</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ડિલીટ કરો</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>છેલ્લો શબ્દ ડિલીટ કરો</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>દસ્તાવેજ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>હંમેશાં મફત</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>હમણાં સહયોગ આપો</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>બટનમાં ફેરફાર કરો</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>સંપાદન મોડ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>પિન દાખલ કરો</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>સંપાદન મોડમાંથી બહાર નીકળો</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>પ્રોફાઇલ નિકાસ થઈ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>પ્રોફાઇલ નિકાસ કરો</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ગૅલેરીમાંથી</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>મોટું બતાવો</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>હોમ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>બટન છુપાવો</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>છુપાવેલાં બટન પોતાની જગ્યાએ જ રહે છે, તેથી કશું ખસતું નથી.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>પ્રોફાઇલ આયાત થઈ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>આયાત નિષ્ફળ રહી</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>પ્રોફાઇલ આયાત કરો</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>તમારો સંદેશ લખો…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>કીબોર્ડ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>આ ડિવાઇસમાં આ ભાષા માટે કોઈ અવાજ નથી. સિસ્ટમ સેટિંગમાં જઈને તમે એક અવાજ ઇન્સ્ટૉલ કરી શકો છો.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ભાષા શોધો</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>મેનૂ અંગ્રેજીમાં દેખાય છે; કાર્ડનો અનુવાદ થયેલો છે.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>નવી પ્રોફાઇલ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>બોર્ડ નિકાસ કરો (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>બોર્ડ નિકાસ થયું</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>બોર્ડ આયાત કરો (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>બોર્ડ નવી પ્રોફાઇલ તરીકે આયાત થયું</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ઓકે</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. પ્રતીકો પર ટૅપ કરો – તે બોલાય છે અને ઉપર ભેગાં થાય છે.
2. આખું વાક્ય બોલાવવા માટે વાક્ય પટ્ટી પર ટૅપ કરો.
3. સંપાદન મોડ (તાળાનું આઇકન, પિન 7096): બટન બદલો, ફોટા ઉમેરો, પ્રોફાઇલ સંભાળો.
4. બધું જ ઇન્ટરનેટ વગર ચાલે છે – ક્લાઉડ સિંક વૈકલ્પિક છે.

Kalvo AAC હંમેશાં મફત છે.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ચાલો, વાત કરીએ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC માં તમારું સ્વાગત છે</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ફોલ્ડર ખોલો</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>આગલું પેજ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>પાછલું પેજ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>કૃપા કરીને ગણો: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>મોટાં માટે</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>હજી કોઈ વાક્ય નથી. વારંવાર બોલાતાં વાક્યો ઉમેરો — એક ટૅપમાં તે બોલાશે.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>મારાં વાક્યો</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>સંપાદન મોડને ભૂલથી થતા ફેરફારોથી બચાવે છે</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>પ્રોફાઇલનું નામ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>પ્રોફાઇલ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>પ્રતીક કાઢી નાખો</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>પ્રતીકો શોધો</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>સેટિંગ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>સ્પર્શ પકડી રાખવાનો સમય</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>અવાજના સંકેતો</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>છૂપો મોડ (મારા શબ્દોમાંથી શીખે નહીં)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ભાષા</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>પિચ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>સ્કૅનિંગની ઝડપ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>સ્વિચ સ્કૅનિંગ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>હરોળો એક પછી એક હાઇલાઇટ થાય છે. Space = આગળ, Enter = પસંદ કરો. બહારની સ્વિચ આ કી જેવું જ કામ કરે છે.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>પ્રતીકો નીચે લેબલ બતાવો</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>દરેક શબ્દ તરત બોલો</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>બોલવાની ઝડપ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>અવાજ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>શેર કોડ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ફરી બતાવો</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>વાક્ય બોલો</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>સિંક પૂર્ણ થયું</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ઇમેઇલ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>સિંક નિષ્ફળ રહ્યું</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>પાસવર્ડ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>બૅકઅપ ડાઉનલોડ કરો</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>આ પ્રોફાઇલ અપલોડ કરો</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} તરીકે સાઇન ઇન કર્યું છે</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>સાઇન ઇન કરો</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>સાઇન આઉટ કરો</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>એકાઉન્ટ બનાવો</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ક્લાઉડ સિંક (વૈકલ્પિક)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>તમે શું ઉમેરવા માંગો છો?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ખોટો પિન</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>પ્રોફાઇલ ડિલીટ કરો</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” પ્રોફાઇલ તેના બોર્ડ અને વાક્યો સાથે ડિલીટ કરવી છે? તેનો એક બૅકઅપ રાખવામાં આવશે.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>નવી પ્રોફાઇલ તરીકે</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ફાઇલમાં “{name}” છે, જે અહીં પહેલેથી જ છે. તેને નવી પ્રોફાઇલ તરીકે આયાત કરવી છે કે હાલની પ્રોફાઇલને તેનાથી બદલવી છે? હાલની પ્રોફાઇલનો પહેલાં બૅકઅપ લેવામાં આવશે.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>આ પ્રોફાઇલ અહીં પહેલેથી જ છે</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>બદલો</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>છેલ્લી પ્રોફાઇલ ડિલીટ કરી શકાતી નથી.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>પ્રોફાઇલ ડિલીટ થઈ</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>પ્રોફાઇલનું નામ બદલો</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>પાછું લાવો</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}”ને {time}ના બૅકઅપથી બદલવી છે? હાલની સ્થિતિનો પહેલાં બૅકઅપ લેવામાં આવશે, તેથી આ પાછું ફેરવી શકાશે.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>બૅકઅપ પાછો લવાયો</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>પાછું લાવી શકાયું નહીં</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>બટન: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>બૅકઅપ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>હજી કોઈ બૅકઅપ નથી. દરેક ફેરફાર પછી થોડી વારમાં એક બૅકઅપ લેવાય છે.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>બટન “{name}” કાઢી નાખવું? પૂર્વવત્ કરવાથી તે પાછું આવે છે.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>પાનું “{name}” અને તેના પરનું બધું પણ કાઢી નાખો</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ફેરફાર સાચવી શકાયો નહીં. બોર્ડ પહેલાં જેવું જ છે.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>પૂર્વવત્ કરો</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ફરી કરો</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>આ પાના પર કોઈ ખાલી ખાનું નથી. કંઈ ચોંટાડાયું નથી.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>પાના પર ખસેડો…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>પિન બદલો</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>હાલનો પિન</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>નવો પિન</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>નવો પિન ફરીથી</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>નવા પિનમાં 4 થી 8 અંક હોય છે.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>બંને નવા પિન સરખા નથી.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>પિન બદલાઈ ગયો છે.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>ઘણા બધા ખોટા પિન. {seconds} સેકન્ડ પછી ફરી પ્રયાસ કરો.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>સંપાદન મોડ {seconds} સેકન્ડમાં પૂરો થશે</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>સંપાદન મોડમાં રહો</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ગ્રિડનું કદ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>પંક્તિઓ</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>કૉલમ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ખોલે છે તે પાનું</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>નવું પાનું</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>પાનાનું નામ</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>સાંભળો</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ફોલ્ડર પોતે જે પાના પર છે તે ખોલી શકતું નથી.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>તે પાનું હવે અસ્તિત્વમાં નથી.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>આ બટન પાનું “{name}” ખોલવાનું બંધ કરે પછી ત્યાં બીજું કંઈ લઈ જતું નથી.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>બોલનારનું લિંગ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>નક્કી નથી</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>સ્ત્રીલિંગ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>પુલ્લિંગ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” નવી પ્રોફાઇલ તરીકે આયાત કરવી?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>બોર્ડ છાપો</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>બધાં પાનાં</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>દર્શાવેલું પાનું</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>કાગળ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ખાનાં સ્ક્રીન જેવાં</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>દરેક પાનું એક શીટ પર</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, શીટ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>બોર્ડ PDF તરીકે સાચવ્યું</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>બોર્ડ છાપી શકાયું નહીં</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ઉપયોગ અહેવાલ</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 દિવસ</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 દિવસ</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>બધું</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>સૌથી વધુ વપરાયેલા શબ્દો</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>દરરોજના શબ્દો</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>હોમ પાનેથી: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>બોર્ડના ક્યારેય ન વપરાયેલા શબ્દો</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV નિકાસ કરો</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>લૉગ સાફ કરો</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>આ પ્રોફાઇલનો ઉપયોગ લૉગ સાફ કરવો છે? આ પાછું લઈ શકાશે નહીં.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ઉપયોગ લૉગ સાફ થયો</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>છૂપો મોડ ચાલુ છે: શબ્દો નોંધાતા નથી.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>આ સમયગાળામાં કોઈ શબ્દ નથી.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>તાજેતરના સંદેશા</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>વાક્ય તરીકે સાચવો</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>તમારાં વાક્યોમાં સાચવ્યું</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>વાક્ય બદલો</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ઉપર ખસેડો</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>નીચે ખસેડો</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>પાછા</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>સ્કેનનો ક્રમ</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>પહેલાં હરોળ, પછી આઇટમ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>એક સમયે એક આઇટમ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>પસંદગી પછી વિરામ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>સ્વિચના પહેલા દબાણે સ્કેનિંગ શરૂ કરો</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>પોઇન્ટર રોકીને પસંદગી</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>બંધ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>સ્પષ્ટ દેખાતું હાઇલાઇટ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>આ ભાષા કમ્પ્યુટરના કીબોર્ડ અને તેની ઇનપુટ પદ્ધતિથી લખાય છે.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>સ્પેસ</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>બેકસ્પેસ</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>શિફ્ટ</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ક્લાઉડ સર્વર…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>પ્રોજેક્ટનું સરનામું</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>જાહેર કી</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>કોઈ ક્લાઉડ સર્વર સેટ નથી.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>સરનામું https://થી શરૂ થવું જોઈએ (http:// ફક્ત આ કમ્પ્યુટર માટે).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>સર્વર જવાબ આપતું નથી.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>આ Kalvo માટેનું ક્લાઉડ સર્વર નથી, અથવા કી ખોટી છે.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>કોડથી ખોલો…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>શેર કોડમાં 8 અક્ષરો અને અંકો હોય છે.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>કોઈ બૅકઅપનો આ કોડ નથી.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>નવો શેર કોડ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>બૅકઅપ “{name}” ક્લાઉડમાંથી ડિલીટ કરવું છે? તેનો શેર કોડ કામ કરતો બંધ થઈ જશે.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>બધા</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>શ્રેણી</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>અક્ષર કીઓનો ક્રમ</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>મૂળાક્ષર ક્રમમાં</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>સૌથી વધુ વપરાતા પહેલાં</translation>
    </message>
</context>
</TS>
