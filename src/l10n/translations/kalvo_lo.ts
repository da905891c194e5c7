<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lo">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ການຊ່ວຍເຂົ້າເຖິງ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ເພີ່ມ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ເພີ່ມວະລີ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ບັດ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ໂຟນເດີ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ຮຽກຄວາມສົນໃຈ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ຂໍໂທດ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ແລກປ່ຽນກະດານ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ສີ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ປ້າຍຊື່</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ຂໍ້ຄວາມທີ່ຈະເວົ້າ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ເລືອກສັນຍາລັກ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ລຶບປະໂຫຍກ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ລັກສະນະ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ໂຟນເດີ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ສຳຄັນ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ສິ່ງຂອງ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ຄົນ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ຕຳແໜ່ງ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ຄຳຖາມ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ທັກທາຍ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ການກະທຳ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ສ້າງ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ລຶບ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ລຶບຄຳສຸດທ້າຍ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ຄູ່ມື</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ຟຣີຕະຫຼອດໄປ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ສະໜັບສະໜູນດຽວນີ້</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ແກ້ໄຂປຸ່ມ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ໂໝດແກ້ໄຂ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ໃສ່ PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ອອກຈາກໂໝດແກ້ໄຂ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ສົ່ງອອກໂປຣໄຟລ໌ແລ້ວ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ສົ່ງອອກໂປຣໄຟລ໌</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ຈາກຄັງຮູບ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ສະແດງໂຕໃຫຍ່</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ໜ້າຫຼັກ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ເຊື່ອງປຸ່ມ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ປຸ່ມທີ່ເຊື່ອງໄວ້ຍັງຢູ່ບ່ອນເດີມ ຈຶ່ງບໍ່ມີຫຍັງເລື່ອນ</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ນຳເຂົ້າໂປຣໄຟລ໌ແລ້ວ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ນຳເຂົ້າບໍ່ສຳເລັດ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ນຳເຂົ້າໂປຣໄຟລ໌</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ພິມຂໍ້ຄວາມ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ແປ້ນພິມ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ອຸປະກອນນີ້ບໍ່ມີສຽງເວົ້າສຳລັບພາສານີ້ ທ່ານສາມາດຕິດຕັ້ງໄດ້ໃນການຕັ້ງຄ່າລະບົບ</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ຊອກຫາພາສາ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ເມນູສະແດງເປັນພາສາອັງກິດ ສ່ວນບັດແປແລ້ວ</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ໂປຣໄຟລ໌ໃໝ່</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ສົ່ງອອກກະດານ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ສົ່ງອອກກະດານແລ້ວ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ນຳເຂົ້າກະດານ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ນຳເຂົ້າກະດານເປັນໂປຣໄຟລ໌ໃໝ່ແລ້ວ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ຕົກລົງ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. ແຕະສັນຍາລັກ – ລະບົບຈະອອກສຽງ ແລະ ເກັບໄວ້ທາງເທິງ
2. ແຕະແຖບປະໂຫຍກເພື່ອເວົ້າທັງປະໂຫຍກ
3. ໂໝດແກ້ໄຂ (ໄອຄອນແມ່ກະແຈ, PIN 7096): ປ່ຽນປຸ່ມ ເພີ່ມຮູບ ຈັດການໂປຣໄຟລ໌
4. ທຸກຢ່າງໃຊ້ໄດ້ໂດຍບໍ່ຕ້ອງມີອິນເຕີເນັດ – ການຊິງຂໍ້ມູນຄລາວເປັນທາງເລືອກ

Kalvo AAC ຟຣີຕະຫຼອດໄປ</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ມາລົມກັນເລີຍ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>ຍິນດີຕ້ອນຮັບສູ່ Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ເປີດໂຟນເດີ</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>ໜ້າຕໍ່ໄປ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>ໜ້າກ່ອນ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>ກະລຸນາຄິດໄລ່: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>ສຳລັບຜູ້ໃຫຍ່</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ຍັງບໍ່ມີວະລີ ເພີ່ມປະໂຫຍກທີ່ໃຊ້ເລື້ອຍໆ ແຕະເທື່ອດຽວກໍເວົ້າໃຫ້ເລີຍ</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ວະລີຂອງຂ້ອຍ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ປ້ອງກັນໂໝດແກ້ໄຂຈາກການປ່ຽນແປງໂດຍບໍ່ຕັ້ງໃຈ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ຊື່ໂປຣໄຟລ໌</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ໂປຣໄຟລ໌</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ເອົາສັນຍາລັກອອກ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ບັນທຶກ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ຊອກຫາສັນຍາລັກ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ການຕັ້ງຄ່າ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ເວລາແຕະຄ້າງ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ສັນຍານສຽງ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ບໍ່ລະບຸຕົວຕົນ (ບໍ່ຮຽນຮູ້ຈາກຄຳຂອງຂ້ອຍ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ພາສາ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ລະດັບສຽງ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ຄວາມໄວການສະແກນ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ການສະແກນດ້ວຍສະວິດ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ແຖວຈະຖືກເນັ້ນເທື່ອລະແຖວ Space = ຕໍ່ໄປ, Enter = ເລືອກ ສະວິດພາຍນອກເຮັດວຽກຄືກັບປຸ່ມເຫຼົ່ານີ້</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ສະແດງປ້າຍຊື່ໃຕ້ສັນຍາລັກ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ເວົ້າແຕ່ລະຄຳທັນທີ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ຄວາມໄວໃນການເວົ້າ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ສຽງເວົ້າ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ລະຫັດແບ່ງປັນ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ສະແດງຄືນ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ເວົ້າປະໂຫຍກ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ຊິງຂໍ້ມູນສຳເລັດ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ອີເມວ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ຊິງຂໍ້ມູນບໍ່ສຳເລັດ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ລະຫັດຜ່ານ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ດາວໂຫຼດຂໍ້ມູນສຳຮອງ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ອັບໂຫຼດໂປຣໄຟລ໌ນີ້</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>ເຂົ້າສູ່ລະບົບເປັນ {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ເຂົ້າສູ່ລະບົບ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ອອກຈາກລະບົບ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ສ້າງບັນຊີ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ຊິງຂໍ້ມູນຄລາວ (ບໍ່ບັງຄັບ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ຢາກເພີ່ມຫຍັງ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN ບໍ່ຖືກຕ້ອງ</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ລຶບໂປຣໄຟລ໌</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>ລຶບໂປຣໄຟລ໌ “{name}” ພ້ອມກະດານ ແລະ ວະລີຂອງມັນບໍ? ຈະເກັບຂໍ້ມູນສຳຮອງຂອງມັນໄວ້</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>ເປັນໂປຣໄຟລ໌ໃໝ່</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ໄຟລ໌ນີ້ມີ “{name}” ເຊິ່ງມີຢູ່ນີ້ແລ້ວ ຈະນຳເຂົ້າເປັນໂປຣໄຟລ໌ໃໝ່ ຫຼື ແທນທີ່ອັນເກົ່າດ້ວຍອັນນີ້? ອັນເກົ່າຈະຖືກສຳຮອງໄວ້ກ່ອນ</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ໂປຣໄຟລ໌ນີ້ມີຢູ່ແລ້ວ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ແທນທີ່</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>ບໍ່ສາມາດລຶບໂປຣໄຟລ໌ສຸດທ້າຍໄດ້</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ລຶບໂປຣໄຟລ໌ແລ້ວ</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>ປ່ຽນຊື່ໂປຣໄຟລ໌</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ກູ້ຄືນ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>ແທນທີ່ “{name}” ດ້ວຍຂໍ້ມູນສຳຮອງຈາກ {time} ບໍ? ສະຖານະປັດຈຸບັນຈະຖືກສຳຮອງໄວ້ກ່ອນ ຈຶ່ງສາມາດຍົກເລີກໄດ້</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ກູ້ຄືນຂໍ້ມູນສຳຮອງແລ້ວ</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ກູ້ຄືນບໍ່ສຳເລັດ</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ປຸ່ມ: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ຂໍ້ມູນສຳຮອງ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ຍັງບໍ່ມີຂໍ້ມູນສຳຮອງ ຈະມີການສຳຮອງໃຫ້ບໍ່ດົນຫຼັງຈາກການປ່ຽນແປງແຕ່ລະເທື່ອ</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ລຶບປຸ່ມ “{name}” ບໍ? ຍົກເລີກການກະທຳຈະນຳມັນກັບມາ.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>ລຶບໜ້າ “{name}” ແລະທຸກຢ່າງໃນນັ້ນນຳ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ບໍ່ສາມາດບັນທຶກການປ່ຽນແປງໄດ້. ກະດານຍັງຄືເກົ່າ.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ຍົກເລີກການກະທຳ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ເຮັດຄືນ</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ໜ້ານີ້ບໍ່ມີຊ່ອງຫວ່າງ. ບໍ່ໄດ້ວາງຫຍັງ.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>ຍ້າຍໄປໜ້າ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>ປ່ຽນ PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN ປັດຈຸບັນ</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN ໃໝ່</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN ໃໝ່ອີກຄັ້ງ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN ໃໝ່ມີ 4 ຫາ 8 ຕົວເລກ.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>PIN ໃໝ່ທັງສອງບໍ່ຄືກັນ.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>ປ່ຽນ PIN ແລ້ວ.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN ຜິດຫຼາຍເກີນໄປ. ລອງໃໝ່ໃນ {seconds} ວິ.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ໂໝດແກ້ໄຂຈະສິ້ນສຸດໃນ {seconds} ວິ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ຢູ່ໃນໂໝດແກ້ໄຂຕໍ່</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ຂະໜາດຕາຕະລາງ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>ແຖວ</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ຖັນ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ໜ້າທີ່ເປີດ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>ໜ້າໃໝ່</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>ຊື່ໜ້າ</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ຟັງ</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ໂຟນເດີບໍ່ສາມາດເປີດໜ້າທີ່ມັນຢູ່ໄດ້.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ໜ້ານັ້ນບໍ່ມີແລ້ວ.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>ເມື່ອປຸ່ມນີ້ບໍ່ເປີດໜ້າ “{name}” ອີກ, ກໍບໍ່ມີຫຍັງພາໄປທີ່ນັ້ນອີກ.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>ເພດຂອງຜູ້ເວົ້າ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>ບໍ່ໄດ້ຕັ້ງ</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>ຍິງ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ຊາຍ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>ນຳເຂົ້າ “{name}” ເປັນໂປຣໄຟລ໌ໃໝ່ບໍ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ພິມກະດານ</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ທຸກໜ້າ</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ໜ້າທີ່ສະແດງ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>ເຈ້ຍ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ຊ່ອງຄືກັບໜ້າຈໍ</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>ແຕ່ລະໜ້າໃນເຈ້ຍແຜ່ນດຽວ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ແຜ່ນທີ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ບັນທຶກກະດານເປັນ PDF ແລ້ວ</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ພິມກະດານບໍ່ໄດ້</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ລາຍງານການນຳໃຊ້</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ວັນ</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ວັນ</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ທັງໝົດ</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ຄຳທີ່ໃຊ້ຫຼາຍທີ່ສຸດ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>ຈຳນວນຄຳຕໍ່ມື້</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ຈາກໜ້າຫຼັກ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ຄຳໃນກະດານທີ່ບໍ່ເຄີຍໃຊ້</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>ສົ່ງອອກ CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ລຶບບັນທຶກ</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ລຶບບັນທຶກການນຳໃຊ້ຂອງໂປຣໄຟລ໌ນີ້ບໍ? ບໍ່ສາມາດຍົກເລີກໄດ້.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ລຶບບັນທຶກການນຳໃຊ້ແລ້ວ</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ໂໝດບໍ່ລະບຸຕົວຕົນເປີດຢູ່: ບໍ່ບັນທຶກຄຳ.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ບໍ່ມີຄຳໃນຊ່ວງນີ້.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>ຂໍ້ຄວາມຫຼ້າສຸດ</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>ບັນທຶກເປັນວະລີ</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>ບັນທຶກໃນວະລີຂອງທ່ານແລ້ວ</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ແກ້ໄຂວະລີ</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ຍ້າຍຂຶ້ນ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ຍ້າຍລົງ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ກັບຄືນ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ລຳດັບການສະແກນ</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>ແຖວກ່ອນ ແລ້ວຈຶ່ງລາຍການ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ເທື່ອລະລາຍການ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>ຢຸດພັກຫຼັງການເລືອກ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ເລີ່ມສະແກນເມື່ອກົດສະວິດເທື່ອທຳອິດ</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>ເລືອກໂດຍພັກຕົວຊີ້ໄວ້</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ປິດ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ໄຮໄລທີ່ເຫັນໄດ້ຊັດ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ພາສານີ້ພິມດ້ວຍແປ້ນພິມຂອງຄອມພິວເຕີ ແລະ ວິທີປ້ອນຂໍ້ມູນຂອງມັນ.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>ຍະຫວ່າງ</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ລຶບຖອຍຫຼັງ</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ເຊີບເວີຄລາວ…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ທີ່ຢູ່ໂຄງການ</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>ກະແຈສາທາລະນະ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ຍັງບໍ່ໄດ້ຕັ້ງເຊີບເວີຄລາວ.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ທີ່ຢູ່ຕ້ອງເລີ່ມດ້ວຍ https:// (http:// ສະເພາະຄອມພິວເຕີນີ້).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>ເຊີບເວີບໍ່ຕອບ.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ນີ້ບໍ່ແມ່ນເຊີບເວີຄລາວຂອງ Kalvo ຫຼື ກະແຈບໍ່ຖືກຕ້ອງ.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>ເປີດດ້ວຍລະຫັດ…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>ລະຫັດແບ່ງປັນມີຕົວອັກສອນ ແລະ ຕົວເລກ 8 ຕົວ.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ບໍ່ມີຂໍ້ມູນສຳຮອງທີ່ມີລະຫັດນີ້.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>ລະຫັດແບ່ງປັນໃໝ່</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ລຶບຂໍ້ມູນສຳຮອງ “{name}” ອອກຈາກຄລາວບໍ? ລະຫັດແບ່ງປັນຂອງມັນຈະໃຊ້ບໍ່ໄດ້ອີກ.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ທັງໝົດ</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>ໝວດໝູ່</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ລຳດັບປຸ່ມຕົວອັກສອນ</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>ຕາມລຳດັບຕົວອັກສອນ</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ທີ່ໃຊ້ຫຼາຍທີ່ສຸດກ່ອນ</translation>
    </message>
</context>
</TS>
