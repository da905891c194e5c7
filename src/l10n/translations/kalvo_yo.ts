<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yo">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ìrọ̀rùn lílò</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Fi kún</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Fi gbólóhùn kún</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Káàdì</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Fódà</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Fa àkíyèsí</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Ẹ jọ̀ọ́, ẹ gbọ́!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Pàṣípààrọ̀ pátákó (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Àwọ̀</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Àkọlé</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Ọ̀rọ̀ tí a ó sọ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Yan àmì</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Pa gbólóhùn rẹ́</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Àpèjúwe</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Fódà</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Pàtàkì</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Nǹkan</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ènìyàn</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ipò</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ìbéèrè</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Ìbáṣepọ̀</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Ìṣe</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ṣẹ̀dá</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Pa rẹ́</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Pa ọ̀rọ̀ tó kẹ́yìn rẹ́</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Ìtọ́sọ́nà</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Ọ̀fẹ́ títí láé</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ṣe àtìlẹ́yìn báyìí</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Ṣàtúnṣe bọ́tìnnì</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Ipò àtúnṣe</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Tẹ PIN rẹ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Jáde nínú ipò àtúnṣe</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>A ti gbé profaili jáde</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Gbé profaili jáde</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Láti inú àkójọ àwòrán</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Fi hàn ní títóbi</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ilé</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fi bọ́tìnnì pamọ́</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Àwọn bọ́tìnnì tí a fi pamọ́ máa ń dúró sí ààyè wọn, kò sí ohun tí yóò sún.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>A ti gbé profaili wọlé</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Gbígbé wọlé kùnà</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Gbé profaili wọlé</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Tẹ ọ̀rọ̀ rẹ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kíbọ́ọ̀dù</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ẹ̀rọ yìí kò ní ohùn fún èdè yìí. O lè fi ọ̀kan sí i nínú ètò ẹ̀rọ.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Wá èdè</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Àwọn àkójọ àṣàyàn wà ní èdè Gẹ̀ẹ́sì; a ti túmọ̀ àwọn káàdì.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profaili tuntun</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Gbé pátákó jáde (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>A ti gbé pátákó jáde</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Gbé pátákó wọlé (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>A ti gbé pátákó wọlé gẹ́gẹ́ bí profaili tuntun</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Tẹ àwọn àmì – a ó sọ wọ́n, a ó sì kó wọn jọ sókè.
2. Tẹ ìlà gbólóhùn láti sọ gbogbo gbólóhùn náà.
3. Ipò àtúnṣe (àwòrán àgádágodo, PIN 7096): yí bọ́tìnnì padà, fi fọ́tò kún, ṣàkóso profaili.
4. Gbogbo rẹ̀ ń ṣiṣẹ́ láìsí ìntánẹ́ẹ̀tì – ìmúṣiṣẹ́pọ̀ kùrukùru kò pọn dandan.

Kalvo AAC jẹ́ ọ̀fẹ́ títí láé.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Jẹ́ ká sọ̀rọ̀!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Ẹ káàbọ̀ sí Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ṣí fódà</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Ojú ìwé tó kàn</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Ojú ìwé tó ṣáájú</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Jọ̀ọ́ ṣírò: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Fún àwọn àgbàlagbà</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Kò sí gbólóhùn kankan síbẹ̀. Fi àwọn gbólóhùn tí o máa ń lò kún — títẹ̀ kan yóò sọ wọ́n.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Àwọn gbólóhùn mi</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ó ń dáàbò bo ipò àtúnṣe lọ́wọ́ àyípadà àìròtẹ́lẹ̀</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Orúkọ profaili</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Àwọn profaili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Yọ àmì kúrò</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Wá àwọn àmì</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ètò</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Àkókò dídi ìfọwọ́kàn mú</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ìtọ́ka ohùn</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ìkọ̀kọ̀ (má ṣe kọ́ láti inú ọ̀rọ̀ mi)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Èdè</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ìpele ohùn</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Ìyára àyẹ̀wò</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Àyẹ̀wò pẹ̀lú swíìṣì</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Àwọn ìlà máa ń tàn ní ọ̀kọ̀ọ̀kan. Space = èyí tó kàn, Enter = yàn. Àwọn swíìṣì òde ń ṣiṣẹ́ bí àwọn bọ́tìnnì wọ̀nyí.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Fi àkọlé hàn lábẹ́ àwọn àmì</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Sọ ọ̀rọ̀ kọ̀ọ̀kan lẹ́sẹ̀kẹsẹ̀</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Ìyára ọ̀rọ̀ sísọ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ohùn</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kóòdù pínpín</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Fi hàn lẹ́ẹ̀kan sí i</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Sọ gbólóhùn</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ìmúṣiṣẹ́pọ̀ ti parí</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Ímeèlì</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ìmúṣiṣẹ́pọ̀ kùnà</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Ọ̀rọ̀ aṣínà</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Ṣe ìgbàsílẹ̀ àwọn ẹ̀dà</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Gbé profaili yìí sókè</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>O ti wọlé bí {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Wọlé</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Jáde</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Ṣẹ̀dá àkọọ́lẹ̀</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ìmúṣiṣẹ́pọ̀ kùrukùru (àṣàyàn)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Kí lo fẹ́ fi kún?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN kò tọ́</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Pa profaili rẹ́</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ṣé kí a pa profaili “{name}” rẹ́ pẹ̀lú pátákó àti àwọn gbólóhùn rẹ̀? A ó tọ́jú ẹ̀dà rẹ̀ kan.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Gẹ́gẹ́ bí profaili tuntun</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Fáìlì náà ní “{name}” nínú, èyí tí ó ti wà níbí tẹ́lẹ̀. Ṣé o fẹ́ gbé e wọlé gẹ́gẹ́ bí profaili tuntun, tàbí kí o fi rọ́pò èyí tí ó wà? A ó kọ́kọ́ tọ́jú ẹ̀dà èyí tí ó wà.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profaili yìí ti wà níbí tẹ́lẹ̀</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Rọ́pò</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>A kò lè pa profaili tó kẹ́yìn rẹ́.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>A ti pa profaili rẹ́</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Yí orúkọ profaili padà</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Dá padà</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ṣé kí a fi ẹ̀dà ti {time} rọ́pò “{name}”? A ó kọ́kọ́ tọ́jú ipò ìsinsìnyí gẹ́gẹ́ bí ẹ̀dà, nítorí náà o lè yí i padà.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>A ti dá ẹ̀dà padà</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Dídá padà kùnà</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Àwọn bọ́tìnnì: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Àwọn ẹ̀dà</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Kò sí ẹ̀dà kankan síbẹ̀. A máa ń ṣe ọ̀kan láìpẹ́ lẹ́yìn ìyípadà kọ̀ọ̀kan.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Ṣé kí a pa bọ́tìnnì “{name}” rẹ́? Ìyípadà padà yóò dá a padà.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Pa ojúewé “{name}” àti gbogbo ohun tó wà lórí rẹ̀ rẹ́ pẹ̀lú</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>A kò lè fi àyípadà náà pamọ́. Pátákó náà wà bí ó ti wà.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Yí padà</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Tún ṣe</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Kò sí àyè òfìfo kankan lórí ojúewé yìí. Kò sí ohun tí a lẹ̀ mọ́.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Gbé lọ sí ojúewé…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Yí PIN padà</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN tó wà báyìí</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN tuntun</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN tuntun lẹ́ẹ̀kan sí i</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN tuntun ní nọ́ńbà 4 sí 8.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>PIN tuntun méjèèjì kò bára mu.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>A ti yí PIN padà.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN tí kò tọ́ ti pọ̀ jù. Tún gbìyànjú lẹ́yìn ìṣẹ́jú àáyá {seconds}.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Ipò àtúnṣe yóò parí ní ìṣẹ́jú àáyá {seconds}</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Dúró ní ipò àtúnṣe</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ìwọ̀n àwọ̀n</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Àwọn ìlà</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Àwọn òpó</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ojúewé tí ó ń ṣí</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Ojúewé tuntun</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Orúkọ ojúewé</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Fetí sí i</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Fódà kò lè ṣí ojúewé tí ó wà lórí rẹ̀.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ojúewé yẹn kò sí mọ́.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Nígbà tí bọ́tìnnì yìí kò bá ṣí ojúewé “{name}” mọ́, kò sí ohun mìíràn tí yóò darí síbẹ̀.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Akọ tàbí abo olùsọ̀rọ̀</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>A kò tíì ṣètò</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Abo</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Akọ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Ṣé kí a gbé “{name}” wọlé gẹ́gẹ́ bí profaili tuntun?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Tẹ pátákó jáde</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Gbogbo ojú-ewé</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Ojú-ewé tí a ń fihàn</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Bébà</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Àwọn àpótí bí ó ṣe wà lójú iboju</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Ojú-ewé kọ̀ọ̀kan sórí bébà kan</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, bébà {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>A ti fi pátákó pamọ́ bí PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>A kò lè tẹ pátákó jáde</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Ìròyìn ìlò</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Ọjọ́ 7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Ọjọ́ 30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Gbogbo rẹ̀</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Àwọn ọ̀rọ̀ tí a lò jù</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Ọ̀rọ̀ lójoojúmọ́</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Láti ojú-ewé àkọ́kọ́: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Àwọn ọ̀rọ̀ pátákó tí a kò lò rí</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Gbé CSV jáde</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Pa àkọsílẹ̀ rẹ́</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Ṣé kí a pa àkọsílẹ̀ ìlò profaili yìí rẹ́? A kò lè dá a padà.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>A ti pa àkọsílẹ̀ ìlò rẹ́</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Ipò àìfarahàn wà ní títàn: a kò kọ àwọn ọ̀rọ̀ sílẹ̀.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Kò sí ọ̀rọ̀ ní àkókò yìí.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Àwọn ìfiránṣẹ́ àìpẹ́</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Fi pamọ́ bí gbólóhùn</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>A ti fi pamọ́ sí àwọn gbólóhùn rẹ</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Ṣàtúnṣe gbólóhùn</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Gbé sókè</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Gbé sísàlẹ̀</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ètò ìṣàyẹ̀wò</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Àwọn ìlà kọ́kọ́, lẹ́yìn náà àwọn nǹkan</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Nǹkan kan ní àkókò kan</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Ìdánudúró lẹ́yìn yíyàn</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Bẹ̀rẹ̀ ìṣàyẹ̀wò ní títẹ̀ swítṣì àkọ́kọ́</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Yíyàn nípa dídá atọ́ka dúró</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Pípa</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Ìtànmọ́lẹ̀ tó hàn kedere</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>A ń tẹ èdè yìí pẹ̀lú kọ́bọ́ọ̀dù kọ̀ǹpútà àti ọ̀nà ìtẹ̀wọlé rẹ̀.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Àyè</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Paarẹ sẹ́yìn</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Olupin àwọsánmà…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Àdírẹ́sì iṣẹ́ àkànṣe</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Kọ́kọ́rọ́ gbangba</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Kò sí olupin àwọsánmà tí a ṣètò.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Àdírẹ́sì gbọ́dọ̀ bẹ̀rẹ̀ pẹ̀lú https:// (http:// fún kọ̀ǹpútà yìí nìkan).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Olupin kò dáhùn.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Èyí kì í ṣe olupin àwọsánmà fún Kalvo, tàbí kọ́kọ́rọ́ náà kò tọ́.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Ṣí pẹ̀lú kóòdù…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kóòdù pínpín ní lẹ́tà àti nọ́ńbà 8.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Kò sí ẹ̀dà tí ó ní kóòdù yìí.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kóòdù pínpín tuntun</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Ṣé kí a pa ẹ̀dà “{name}” rẹ́ kúrò nínú àwọsánmà? Kóòdù pínpín rẹ̀ kò ní ṣiṣẹ́ mọ́.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Gbogbo</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Ẹ̀ka</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ètò àwọn bọ́tìnnì lẹ́tà</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Ní ètò álífábẹ́ẹ̀tì</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Àwọn tí a ń lò jù lọ ní àkọ́kọ́</translation>
    </message>
</context>
</TS>
