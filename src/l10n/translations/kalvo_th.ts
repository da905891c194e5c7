<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>เพิ่มวลี</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>การ์ด</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>เรียกความสนใจ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ขอโทษนะ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>แลกเปลี่ยนบอร์ด (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ป้ายชื่อ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ข้อความที่จะพูด</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>เลือกสัญลักษณ์</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ล้างประโยค</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ลักษณะ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>สำคัญ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>สิ่งของ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>คน</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>คำถาม</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ทักทาย</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>การกระทำ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ลบคำสุดท้าย</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>คู่มือ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ฟรีตลอดไป</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>สนับสนุนเลย</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>แก้ไขปุ่ม</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>โหมดแก้ไข</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ใส่ PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ออกจากโหมดแก้ไข</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ส่งออกโปรไฟล์แล้ว</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ส่งออกโปรไฟล์</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>จากแกลเลอรี</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>แสดงตัวใหญ่</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ซ่อนปุ่ม</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ปุ่มที่ซ่อนยังอยู่ที่เดิม จึงไม่มีอะไรเลื่อน</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>นำเข้าโปรไฟล์แล้ว</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>นำเข้าไม่สำเร็จ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>นำเข้าโปรไฟล์</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>พิมพ์ข้อความ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>แป้นพิมพ์</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>อุปกรณ์นี้ไม่มีเสียงพูดสำหรับภาษานี้ คุณติดตั้งได้ในการตั้งค่าระบบ</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ค้นหาภาษา</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>เมนูแสดงเป็นภาษาอังกฤษ ส่วนการ์ดแปลแล้ว</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>โปรไฟล์ใหม่</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ส่งออกบอร์ด (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ส่งออกบอร์ดแล้ว</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>นำเข้าบอร์ด (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>นำเข้าบอร์ดเป็นโปรไฟล์ใหม่แล้ว</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. แตะสัญลักษณ์ – ระบบจะพูดออกเสียงและเก็บไว้ด้านบน
2. แตะแถบประโยคเพื่อพูดทั้งประโยค
3. โหมดแก้ไข (ไอคอนแม่กุญแจ, PIN 7096): เปลี่ยนปุ่ม เพิ่มรูปภาพ จัดการโปรไฟล์
4. ทุกอย่างใช้งานแบบออฟไลน์ได้ – การซิงค์คลาวด์เป็นตัวเลือกเสริม

Kalvo AAC ฟรีตลอดไป</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>มาคุยกันเลย!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>ยินดีต้อนรับสู่ Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>หน้าถัดไป</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>หน้าก่อนหน้า</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>ช่วยคิดเลขหน่อย: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>สำหรับผู้ใหญ่</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ยังไม่มีวลี เพิ่มประโยคที่ใช้บ่อย แตะครั้งเดียวก็พูดให้เลย</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>วลีของฉัน</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ป้องกันโหมดแก้ไขจากการเปลี่ยนแปลงโดยไม่ตั้งใจ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ชื่อโปรไฟล์</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>เอาสัญลักษณ์ออก</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ค้นหาสัญลักษณ์</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>เวลาแตะค้าง</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>สัญญาณเสียง</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ไม่ระบุตัวตน (ไม่เรียนรู้จากคำของฉัน)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ความเร็วการสแกน</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>การสแกนด้วยสวิตช์</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>แถวจะถูกไฮไลต์ทีละแถว Space = ถัดไป, Enter = เลือก สวิตช์ภายนอกทำงานเหมือนปุ่มเหล่านี้</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>แสดงป้ายชื่อใต้สัญลักษณ์</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>พูดทีละคำทันที</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ความเร็วในการพูด</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>เสียงพูด</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>รหัสแชร์</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>แสดงอีกครั้ง</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>พูดประโยค</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ซิงค์เสร็จแล้ว</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ซิงค์ไม่สำเร็จ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ดาวน์โหลดข้อมูลสำรอง</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>อัปโหลดโปรไฟล์นี้</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>ลงชื่อเข้าใช้เป็น {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>สร้างบัญชี</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ซิงค์คลาวด์ (ไม่บังคับ)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>อยากเพิ่มอะไรดี?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN ไม่ถูกต้อง</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ลบโปรไฟล์</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>ลบโปรไฟล์ “{name}” พร้อมบอร์ดและวลีของโปรไฟล์นี้ใช่ไหม? จะเก็บข้อมูลสำรองไว้หนึ่งชุด</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>เป็นโปรไฟล์ใหม่</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ไฟล์นี้มี “{name}” ซึ่งมีอยู่ที่นี่แล้ว จะนำเข้าเป็นโปรไฟล์ใหม่ หรือแทนที่โปรไฟล์เดิมด้วยไฟล์นี้? ระบบจะสำรองโปรไฟล์เดิมไว้ก่อน</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>โปรไฟล์นี้มีอยู่แล้ว</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>ลบโปรไฟล์สุดท้ายไม่ได้</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ลบโปรไฟล์แล้ว</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>เปลี่ยนชื่อโปรไฟล์</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>แทนที่ “{name}” ด้วยข้อมูลสำรองจาก {time} ใช่ไหม? ระบบจะสำรองสถานะปัจจุบันไว้ก่อน จึงย้อนกลับได้</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>กู้คืนข้อมูลสำรองแล้ว</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>กู้คืนไม่สำเร็จ</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ปุ่ม: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ข้อมูลสำรอง</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ยังไม่มีข้อมูลสำรอง ระบบจะสำรองให้ไม่นานหลังการเปลี่ยนแปลงแต่ละครั้ง</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ลบปุ่ม “{name}” ไหม เลิกทำจะนำกลับมาได้</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>ลบหน้า “{name}” และทุกอย่างในหน้านั้นด้วย</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>บันทึกการเปลี่ยนแปลงไม่ได้ กระดานยังเหมือนเดิม</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>หน้านี้ไม่มีช่องว่าง ไม่ได้วางอะไร</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>ย้ายไปหน้า…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>เปลี่ยน PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN ปัจจุบัน</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN ใหม่</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN ใหม่อีกครั้ง</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN ใหม่มี 4 ถึง 8 หลัก</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>PIN ใหม่ทั้งสองไม่ตรงกัน</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>เปลี่ยน PIN แล้ว</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>ใส่ PIN ผิดหลายครั้งเกินไป ลองอีกครั้งใน {seconds} วินาที</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>โหมดแก้ไขจะสิ้นสุดใน {seconds} วินาที</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>อยู่ในโหมดแก้ไขต่อ</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ขนาดตาราง</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>แถว</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>คอลัมน์</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>หน้าที่เปิด</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>หน้าใหม่</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>ชื่อหน้า</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ฟัง</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>โฟลเดอร์เปิดหน้าที่ตัวเองอยู่ไม่ได้</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>หน้านั้นไม่มีแล้ว</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>เมื่อปุ่มนี้ไม่เปิดหน้า “{name}” อีกต่อไป จะไม่มีสิ่งใดพาไปที่นั่นอีก</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>เพศของผู้พูด</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>ไม่ได้ตั้งค่า</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>หญิง</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>ชาย</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>นำเข้า “{name}” เป็นโปรไฟล์ใหม่ไหม</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>พิมพ์บอร์ด</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ทุกหน้า</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>หน้าที่แสดง</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>กระดาษ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ช่องเหมือนบนหน้าจอ</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>แต่ละหน้าในกระดาษแผ่นเดียว</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, แผ่นที่ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>บันทึกบอร์ดเป็น PDF แล้ว</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>พิมพ์บอร์ดไม่ได้</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>รายงานการใช้งาน</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 วัน</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 วัน</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>คำที่ใช้บ่อยที่สุด</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>จำนวนคำต่อวัน</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>จากหน้าหลัก: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>คำบนบอร์ดที่ไม่เคยใช้</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>ส่งออก CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ล้างบันทึก</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ล้างบันทึกการใช้งานของโปรไฟล์นี้หรือไม่ การกระทำนี้ย้อนกลับไม่ได้</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ล้างบันทึกการใช้งานแล้ว</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>โหมดไม่ระบุตัวตนเปิดอยู่: จะไม่บันทึกคำ</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ไม่มีคำในช่วงนี้</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>ข้อความล่าสุด</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>บันทึกเป็นวลี</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>บันทึกไว้ในวลีของคุณแล้ว</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>แก้ไขวลี</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ย้ายขึ้น</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ย้ายลง</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ลำดับการสแกน</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>แถวก่อน แล้วจึงรายการ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>ทีละรายการ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>หยุดพักหลังการเลือก</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>เริ่มสแกนเมื่อกดสวิตช์ครั้งแรก</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>เลือกโดยพักตัวชี้ไว้</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ไฮไลต์ที่มองเห็นชัด</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ภาษานี้พิมพ์ด้วยแป้นพิมพ์ของคอมพิวเตอร์และวิธีป้อนข้อมูลของแป้นพิมพ์นั้น</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>เว้นวรรค</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ลบถอยหลัง</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>เซิร์ฟเวอร์คลาวด์…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ที่อยู่โปรเจกต์</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>คีย์สาธารณะ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ยังไม่ได้ตั้งค่าเซิร์ฟเวอร์คลาวด์</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ที่อยู่ต้องขึ้นต้นด้วย https:// (http:// สำหรับคอมพิวเตอร์เครื่องนี้เท่านั้น)</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>เซิร์ฟเวอร์ไม่ตอบสนอง</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>นี่ไม่ใช่เซิร์ฟเวอร์คลาวด์ของ Kalvo หรือคีย์ไม่ถูกต้อง</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>เปิดด้วยรหัส…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>รหัสแชร์มีตัวอักษรและตัวเลข 8 ตัว</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ไม่มีข้อมูลสำรองที่ใช้รหัสนี้</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>รหัสแชร์ใหม่</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ลบข้อมูลสำรอง “{name}” ออกจากคลาวด์ไหม รหัสแชร์ของข้อมูลนี้จะใช้ไม่ได้อีก</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ลำดับของปุ่มตัวอักษร</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>ตามลำดับตัวอักษร</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ที่ใช้บ่อยที่สุดก่อน</translation>
    </message>
</context>
</TS>
