<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ig">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Nnweta</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Tinye</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Tinye ahịrịokwu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaadị</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Dọta uche</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Ndo, biko!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Mgbanwe bọọdụ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Agba</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Aha</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Ederede a ga-ekwu</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Họrọ akara</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hichapụ ahịrịokwu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Nkọwa</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Dị mkpa</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ihe</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ndị mmadụ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ebe</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ajụjụ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Ọha</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Omume</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Mepụta</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Hichapụ okwu ikpeazụ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Ntuziaka</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>N'efu mgbe niile</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>kwado ugbu a</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Dezie bọtịnụ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Ọnọdụ ndezi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Tinye PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Pụọ n'ọnọdụ ndezi</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Ebupụla profaịlụ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Bupụ profaịlụ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Site na foto gị</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Gosi buru ibu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ụlọ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Zoo bọtịnụ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Bọtịnụ ndị ezoro ezo na-anọgide n'ebe ha nọ, ọ dịghị ihe na-akpali.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Ebubatala profaịlụ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Mbubata agaghị nke ọma</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Bubata profaịlụ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Dee ozi gị…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kiibọọdụ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ngwaọrụ a enweghị olu maka asụsụ a. Ị nwere ike itinye otu na ntọala sistemụ.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Chọọ asụsụ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu na-apụta n'asụsụ Bekee; a sụgharịrị kaadị ndị ahụ.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profaịlụ ọhụrụ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Bupụ bọọdụ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ebupụla bọọdụ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Bubata bọọdụ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ebubatala bọọdụ dị ka profaịlụ ọhụrụ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Pịa akara – a na-ekwu ha ma chịkọta ha n'elu.
2. Pịa ahịrị ahịrịokwu ka o kwuo ahịrịokwu ahụ niile.
3. Ọnọdụ ndezi (onyonyo mkpọchi, PIN 7096): gbanwee bọtịnụ, tinye foto, jikwaa profaịlụ.
4. Ihe niile na-arụ ọrụ na-enweghị ịntanetị – mmekọrịta igwe ojii bụ nhọrọ.

Kalvo AAC bụ n'efu mgbe niile.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ka anyị kwurịta okwu!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Nnọọ na Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Mepee folda</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Ibe na-esote</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Ibe gara aga</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Biko gbakọọ: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Maka ndị okenye</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Enweghị ahịrịokwu ọ bụla ugbu a. Tinye ahịrịokwu ị na-ejikarị — otu mpịa ga-ekwu ha.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Ahịrịokwu m</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Na-echebe ọnọdụ ndezi pụọ na mgbanwe na-atụghị anya</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Aha profaịlụ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profaịlụ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Wepụ akara</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Chọọ akara</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ntọala</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Oge ijide mmetụ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Mgbama ụda</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Nzuzo (amụtala site n'okwu m)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Asụsụ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ịdị elu olu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Ọsọ nyocha</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Nyocha site na swiichi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>A na-egosipụta ahịrị otu otu. Space = nke ọzọ, Enter = họrọ. Swiichi ndị dị n'èzí na-arụ ọrụ dị ka igodo ndị a.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Gosi aha n'okpuru akara</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Kwuo okwu ọ bụla ozugbo</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Ọsọ okwu</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Olu</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koodu ịkekọrịta</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Gosi ọzọ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Kwuo ahịrịokwu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Mmekọrịta agwụla</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Mmekọrịta agaghị nke ọma</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Paswọọdụ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Budata nnomi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Bulite profaịlụ a</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Ị banyere dị ka {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Banye</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Pụọ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Mepụta akaụntụ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Mmekọrịta igwe ojii (nhọrọ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Gịnị ka ị chọrọ itinye?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN ezighị ezi</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Hichapụ profaịlụ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ị chọrọ ihichapụ profaịlụ “{name}” ya na bọọdụ ya na ahịrịokwu ya? A ga-edebe otu nnomi ya.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Dị ka profaịlụ ọhụrụ</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Faịlụ a nwere “{name}”, nke dịlarị ebe a. Ị chọrọ ibubata ya dị ka profaịlụ ọhụrụ, ka iji ya dochie nke dị ugbu a? A ga-ebu ụzọ debe nnomi nke dị ugbu a.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profaịlụ a dịlarị ebe a</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Dochie</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Enweghị ike ihichapụ profaịlụ ikpeazụ.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Ehichapụla profaịlụ</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Gbanwee aha profaịlụ</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Weghachi</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ị chọrọ iji nnomi nke {time} dochie “{name}”? A ga-ebu ụzọ debe ọnọdụ ugbu a dị ka nnomi, ya mere ị nwere ike ịlaghachi azụ.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Eweghachila nnomi</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Mweghachi agaghị nke ọma</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Bọtịnụ: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Nnomi</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Enweghị nnomi ọ bụla ugbu a. A na-eme otu obere oge mgbe mgbanwe ọ bụla gasịrị.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Hichapụ bọtịnụ “{name}”? Mgbanwe azụ ga-eweghachi ya.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Hichapụkwa ibe “{name}” na ihe niile dị na ya</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Enweghị ike ịchekwa mgbanwe ahụ. Bọọdụ ahụ ka dị ka ọ dị.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Gbanwee azụ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Mee ọzọ</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Enweghị oghere efu na ibe a. Ọ dịghị ihe a mabara.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Bugara na ibe…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Gbanwee PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN ugbu a</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN ọhụrụ</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN ọhụrụ ọzọ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN ọhụrụ nwere ọnụọgụ 4 ruo 8.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>PIN ọhụrụ abụọ ahụ adịghị otu.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>E gbanwela PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN ezighị ezi dị ukwuu. Nwaa ọzọ n'ime sekọnd {seconds}.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Ọnọdụ ndezi ga-akwụsị n'ime sekọnd {seconds}</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Nọrọ n'ọnọdụ ndezi</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Nha grid</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Ahịrị</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kọlụm</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ibe ọ na-emepe</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Ibe ọhụrụ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Aha ibe ahụ</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Gee ntị</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Folda enweghị ike imepe ibe ọ nọ na ya.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ibe ahụ adịkwaghị.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Mgbe bọtịnụ a anaghị emepe ibe “{name}” ọzọ, ọ dịghị ihe ọzọ ga-eduga ebe ahụ.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Nwoke ma ọ bụ nwaanyị na-ekwu okwu</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Edobeghị</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Nwaanyị</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Nwoke</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Bubata “{name}” dị ka profaịlụ ọhụrụ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Bipụta bọọdụ</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Ibe niile</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Ibe a na-egosi</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Akwụkwọ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Igbe dị ka ọ dị na ihuenyo</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Ibe ọ bụla n'otu mpempe</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, mpempe {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Echekwara bọọdụ dị ka PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Enweghị ike ibipụta bọọdụ</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Akụkọ ojiji</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Ụbọchị 7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Ụbọchị 30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Ha niile</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Okwu ndị a kacha eji</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Okwu kwa ụbọchị</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Site n'ibe mbụ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Okwu bọọdụ a na-ejibeghị mgbe ọ bụla</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Bupụ CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Hichapụ ndekọ</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Hichapụ ndekọ ojiji nke profaịlụ a? A gaghị enwe ike ịlaghachi ya.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Ehichapụla ndekọ ojiji</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Ọnọdụ nzuzo gbanyere: a naghị edekọ okwu.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Enweghị okwu n'oge a.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Ozi ndị na-adịbeghị anya</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Chekwaa dịka ahịrịokwu</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Echekwara ya n'ahịrịokwu gị</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Dezie ahịrịokwu</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Bulite elu</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Budata ala</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Laghachi</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Usoro nyocha</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Ahịrị mbụ, mgbe ahụ ihe</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Otu ihe n'otu oge</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Nkwụsịtụ mgbe ịhọrọ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Bido nyocha mgbe a pịrị mgba ọkụ nke mbụ</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Ịhọrọ site n'ịkwụsị ihe ntụaka</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Gbanyụrụ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Ngosipụta doro anya</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>A na-ede asụsụ a site na kiiboodu kọmputa na usoro ntinye ya.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Oghere</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Hichapụ azụ</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Sava igwe ojii…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adreesị ọrụ</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Igodo ọha</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ọ dịghị sava igwe ojii edoziri.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adreesị ga-amalite na https:// (http:// maka kọmputa a naanị).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Sava anaghị aza.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Nke a abụghị sava igwe ojii maka Kalvo, ma ọ bụ igodo ezighi ezi.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Mepee site na koodu…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Koodu ịkekọrịta nwere mkpụrụedemede na ọnụọgụ 8.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ọ dịghị nnomi nwere koodu a.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Koodu ịkekọrịta ọhụrụ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Hichapụ nnomi “{name}” n'igwe ojii? Koodu ịkekọrịta ya agaghị arụ ọrụ ọzọ.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Ha niile</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Ngalaba</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Usoro igodo mkpụrụedemede</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Dịka usoro abiidii</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Ndị a na-ejikarị eme ihe na mbụ</translation>
    </message>
</context>
</TS>
