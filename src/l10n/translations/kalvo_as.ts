<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="as">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>সুলভতা</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>যোগ কৰক</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>বাক্যাংশ যোগ কৰক</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>কাৰ্ড</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ফ'ল্ডাৰ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>মনোযোগ আকৰ্ষণ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>শুনকচোন!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ব'ৰ্ড আদান-প্ৰদান (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ৰং</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>লেবেল</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>কোৱা পাঠ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল কৰক</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>চিহ্ন বাছক</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>বাক্য মচক</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>বৰ্ণনা</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ফ'ল্ডাৰ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>গুৰুত্বপূৰ্ণ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>বস্তু</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>মানুহ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>স্থান</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>প্ৰশ্ন</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>সামাজিক</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>কাম</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>সৃষ্টি কৰক</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>মচক</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>শেষৰ শব্দটো মচক</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>নথিপত্ৰ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>চিৰদিন বিনামূলীয়া</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>এতিয়াই সহায় কৰক</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>বুটাম সম্পাদনা কৰক</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>সম্পাদনা ম'ড</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN দিয়ক</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>সম্পাদনা ম'ডৰ পৰা ওলাওক</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>প্ৰফাইল ৰপ্তানি কৰা হ'ল</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>প্ৰফাইল ৰপ্তানি কৰক</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>গেলেৰীৰ পৰা</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ডাঙৰকৈ দেখুৱাওক</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>গৃহপৃষ্ঠা</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>বুটাম লুকুৱাওক</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>লুকুওৱা বুটামবোৰে নিজৰ ঠাই ৰাখে, সেয়ে একো লৰচৰ নহয়।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>প্ৰফাইল আমদানি কৰা হ'ল</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>আমদানি বিফল হ'ল</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>প্ৰফাইল আমদানি কৰক</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>আপোনাৰ বাৰ্তা লিখক…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>কীব'ৰ্ড</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>এই ডিভাইচত এই ভাষাৰ বাবে কোনো কণ্ঠস্বৰ নাই। আপুনি ছিষ্টেম ছেটিংছত এটা কণ্ঠস্বৰ ইনষ্টল কৰিব পাৰে।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ভাষা সন্ধান কৰক</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>মেনুবোৰ ইংৰাজীত দেখা যায়; কাৰ্ডবোৰ অনুবাদ কৰা হৈছে।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>নতুন প্ৰফাইল</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ব'ৰ্ড ৰপ্তানি কৰক (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ব'ৰ্ড ৰপ্তানি কৰা হ'ল</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ব'ৰ্ড আমদানি কৰক (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ব'ৰ্ডখন নতুন প্ৰফাইল হিচাপে আমদানি কৰা হ'ল</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. চিহ্নবোৰত টিপক – সেইবোৰ কোৱা হয় আৰু ওপৰত জমা হয়।
2. গোটেই বাক্যটো ক'বলৈ বাক্যৰ পট্টীত টিপক।
3. সম্পাদনা ম'ড (তলাৰ আইকন, PIN 7096): বুটাম সলনি কৰক, ফটো যোগ কৰক, প্ৰফাইল পৰিচালনা কৰক।
4. সকলো অফলাইনত চলে – ক্লাউড ছিংক বাধ্যতামূলক নহয়।

Kalvo AAC চিৰদিন বিনামূলীয়া।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>আহক, কথা পাতোঁ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC লৈ স্বাগতম</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ফ'ল্ডাৰ খোলক</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>পৰৱৰ্তী পৃষ্ঠা</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>পূৰ্বৱৰ্তী পৃষ্ঠা</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>অনুগ্ৰহ কৰি হিচাপ কৰক: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>ডাঙৰসকলৰ বাবে</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>এতিয়ালৈকে কোনো বাক্যাংশ নাই। সঘনাই ব্যৱহাৰ কৰা বাক্যবোৰ যোগ কৰক — এবাৰ টিপিলেই কোৱা হ'ব।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>মোৰ বাক্যাংশ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>সম্পাদনা ম'ডক ভুলতে হোৱা সলনিৰ পৰা সুৰক্ষিত ৰাখে</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>প্ৰফাইলৰ নাম</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>প্ৰফাইলসমূহ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>চিহ্ন আঁতৰাওক</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ছেভ কৰক</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>চিহ্ন সন্ধান কৰক</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ছেটিংছ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>স্পৰ্শ ধৰি ৰখাৰ সময়</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>শ্ৰাব্য সংকেত</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>গোপন ম'ড (মোৰ শব্দৰ পৰা নিশিকে)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>কণ্ঠৰ উচ্চতা</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>স্কেনিঙৰ গতি</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ছুইচ স্কেনিং</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>শাৰীবোৰ এটাৰ পিছত এটাকৈ হাইলাইট হয়। Space = পৰৱৰ্তী, Enter = বাছনি। বাহ্যিক ছুইচবোৰে এই কীবোৰৰ দৰেই কাম কৰে।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>চিহ্নৰ তলত লেবেল দেখুৱাওক</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>প্ৰতিটো শব্দ লগে লগে কওক</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>কথনৰ গতি</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>কণ্ঠস্বৰ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>শ্বেয়াৰ ক'ড</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>পুনৰ দেখুৱাওক</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>বাক্যটো কওক</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ছিংক সম্পূৰ্ণ হ'ল</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ইমেইল</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ছিংক বিফল হ'ল</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>পাছৱৰ্ড</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>সংৰক্ষিত কপি ডাউনল'ড কৰক</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>এই প্ৰফাইলটো আপল'ড কৰক</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} হিচাপে ছাইন ইন কৰা হৈছে</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ছাইন ইন কৰক</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ছাইন আউট কৰক</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>একাউণ্ট সৃষ্টি কৰক</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ক্লাউড ছিংক (ঐচ্ছিক)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>আপুনি কি যোগ কৰিব বিচাৰে?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ভুল PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>প্ৰফাইল মচক</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” প্ৰফাইলটো ইয়াৰ ব'ৰ্ড আৰু বাক্যাংশসহ মচিব নেকি? ইয়াৰ এটা সংৰক্ষিত কপি ৰখা হ'ব।</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>নতুন প্ৰফাইল হিচাপে</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ফাইলটোত “{name}” আছে, যিটো ইতিমধ্যে ইয়াত আছে। ইয়াক নতুন প্ৰফাইল হিচাপে আমদানি কৰিব নে বৰ্তমানৰটো ইয়াৰে সলনি কৰিব? বৰ্তমানৰটোৰ প্ৰথমে এটা সংৰক্ষিত কপি ৰখা হ'ব।</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>এই প্ৰফাইলটো ইতিমধ্যে ইয়াত আছে</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>সলনি কৰক</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>শেষৰ প্ৰফাইলটো মচিব নোৱাৰি।</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>প্ৰফাইল মচা হ'ল</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>প্ৰফাইলৰ নাম সলনি কৰক</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>পুনৰুদ্ধাৰ কৰক</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” {time}ত লোৱা সংৰক্ষিত কপিৰে সলনি কৰিব নেকি? বৰ্তমানৰ অৱস্থাটোৰ প্ৰথমে এটা সংৰক্ষিত কপি ৰখা হ'ব, সেয়ে ইয়াক আগৰ অৱস্থালৈ ঘূৰাই আনিব পৰা যাব।</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>সংৰক্ষিত কপি পুনৰুদ্ধাৰ কৰা হ'ল</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>পুনৰুদ্ধাৰ বিফল হ'ল</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>বুটাম: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>সংৰক্ষিত কপিসমূহ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>এতিয়ালৈকে কোনো সংৰক্ষিত কপি নাই। প্ৰতিটো সলনিৰ অলপ পিছতে এটা কপি ৰখা হয়।</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>বুটাম “{name}” মচিব নেকি? আনডু কৰিলে ই উভতি আহিব।</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>পৃষ্ঠা “{name}” আৰু তাত থকা সকলোবোৰো মচক</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>সলনিটো সংৰক্ষণ কৰিব পৰা নগ’ল। ব’ৰ্ডখন আগৰ দৰেই আছে।</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>আনডু</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ৰিডু</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>এই পৃষ্ঠাত কোনো খালী ঘৰ নাই। একো পেষ্ট কৰা হোৱা নাই।</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>পৃষ্ঠালৈ স্থানান্তৰ কৰক…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN সলনি কৰক</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>বৰ্তমানৰ PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>নতুন PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>নতুন PIN পুনৰ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>নতুন PINত 4ৰ পৰা 8টা অংক থাকে।</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>দুয়োটা নতুন PIN একে নহয়।</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN সলনি কৰা হ'ল।</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>বহুতো ভুল PIN। {seconds} ছেকেণ্ডৰ পিছত পুনৰ চেষ্টা কৰক।</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>সম্পাদনা ম'ড {seconds} ছেকেণ্ডত শেষ হ'ব</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>সম্পাদনা ম'ডত থাকক</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>গ্ৰিডৰ আকাৰ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>শাৰী</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>স্তম্ভ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>খোলা পৃষ্ঠা</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>নতুন পৃষ্ঠা</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>পৃষ্ঠাৰ নাম</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>শুনক</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ফ'ল্ডাৰে নিজে থকা পৃষ্ঠাটো খুলিব নোৱাৰে।</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>সেই পৃষ্ঠাটো আৰু নাই।</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>এই বুটামে পৃষ্ঠা “{name}” নোখোলাৰ পিছত তালৈ আন একো নাযায়।</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>বক্তাৰ লিংগ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>নিৰ্ধাৰিত নহয়</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>স্ত্ৰীলিংগ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>পুংলিংগ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” নতুন প্ৰফাইল হিচাপে আমদানি কৰিবনে?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ব'ৰ্ড প্ৰিণ্ট কৰক</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>সকলো পৃষ্ঠা</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>দেখুওৱা পৃষ্ঠা</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>কাগজ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ঘৰবোৰ স্ক্ৰীনৰ দৰে</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>প্ৰতিটো পৃষ্ঠা এখন শ্বীটত</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, শ্বীট {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ব'ৰ্ড PDF হিচাপে সংৰক্ষিত হ'ল</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ব'ৰ্ড প্ৰিণ্ট কৰিব পৰা নগ'ল</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ব্যৱহাৰৰ প্ৰতিবেদন</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>৭ দিন</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>৩০ দিন</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>সকলো</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>আটাইতকৈ বেছি ব্যৱহৃত শব্দ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>দৈনিক শব্দ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>গৃহ পৃষ্ঠাৰ পৰা: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>ব'ৰ্ডৰ কেতিয়াও ব্যৱহাৰ নোহোৱা শব্দ</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ৰপ্তানি কৰক</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>লগ মচক</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>এই প্ৰফাইলৰ ব্যৱহাৰৰ লগ মচিব নেকি? এইটো ঘূৰাই অনা নাযাব।</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ব্যৱহাৰৰ লগ মচা হ'ল</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>গোপন ম'ড অন আছে: শব্দ সংৰক্ষণ কৰা নহয়।</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>এই সময়ছোৱাত কোনো শব্দ নাই।</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>শেহতীয়া বাৰ্তা</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>বাক্যাংশ হিচাপে সাঁচি থওক</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>আপোনাৰ বাক্যাংশত সাঁচি থোৱা হ'ল</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>বাক্যাংশ সম্পাদনা কৰক</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ওপৰলৈ নিয়ক</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>তললৈ নিয়ক</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>উভতি যাওক</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>স্কেনৰ ক্ৰম</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>প্ৰথমে শাৰী, তাৰ পিছত বস্তু</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>এবাৰত এটা বস্তু</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>বাছনিৰ পিছত বিৰতি</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ছুইচৰ প্ৰথম টিপাত স্কেনিং আৰম্ভ কৰক</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>পইণ্টাৰ ৰখাই বাছনি</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>স্পষ্টকৈ দেখা হাইলাইট</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>এই ভাষা কম্পিউটাৰৰ কীবৰ্ড আৰু ইয়াৰ ইনপুট পদ্ধতিৰে লিখা হয়।</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>স্পেচ</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>বেকস্পেচ</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>শ্বিফ্ট</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ক্লাউড ছাৰ্ভাৰ…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>প্ৰকল্পৰ ঠিকনা</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>ৰাজহুৱা চাবি</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>কোনো ক্লাউড ছাৰ্ভাৰ ছেট কৰা হোৱা নাই।</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ঠিকনা https://ৰে আৰম্ভ হ'ব লাগিব (http:// কেৱল এই কম্পিউটাৰৰ বাবে)।</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>ছাৰ্ভাৰে উত্তৰ দিয়া নাই।</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>এইটো Kalvoৰ ক্লাউড ছাৰ্ভাৰ নহয়, বা চাবিটো ভুল।</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>ক'ডেৰে খোলক…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>শ্বেয়াৰ ক'ডত ৮টা আখৰ আৰু অংক থাকে।</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>কোনো কপিৰ এই ক'ড নাই।</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>নতুন শ্বেয়াৰ ক'ড</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>কপি “{name}” ক্লাউডৰ পৰা মচিবনে? ইয়াৰ শ্বেয়াৰ ক'ডে আৰু কাম নকৰিব।</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>সকলো</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>শ্ৰেণী</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>আখৰ চাবিৰ ক্ৰম</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>বৰ্ণানুক্ৰমিক</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>সৰ্বাধিক ব্যৱহৃতবোৰ প্ৰথমে</translation>
    </message>
</context>
</TS>
