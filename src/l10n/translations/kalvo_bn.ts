<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>অ্যাক্সেসিবিলিটি</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>বাক্য যোগ করুন</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>কার্ড</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>মনোযোগ আকর্ষণ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>শুনছেন!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>বোর্ড ইমপোর্ট/এক্সপোর্ট (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>রঙ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>লেবেল</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>যে লেখা বলা হবে</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>প্রতীক বেছে নিন</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>বাক্য মুছুন</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>বর্ণনা</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>জরুরি</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>জিনিস</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>মানুষ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>অবস্থান</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>প্রশ্ন</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>আলাপ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>কাজ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>শেষ শব্দ মুছুন</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ডকুমেন্টেশন</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>চিরকাল বিনামূল্যে</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>এখনই সহায়তা করুন</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>বোতাম এডিট করুন</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>এডিট মোড</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>পিন লিখুন</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>এডিট মোড বন্ধ করুন</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>প্রোফাইল এক্সপোর্ট হয়েছে</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>প্রোফাইল এক্সপোর্ট করুন</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>গ্যালারি থেকে</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>বড় করে দেখান</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>হোম</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>বোতাম লুকান</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>লুকানো বোতাম নিজের জায়গাতেই থাকে, তাই কিছুই সরে না।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>প্রোফাইল ইমপোর্ট হয়েছে</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ইমপোর্ট করা যায়নি</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>প্রোফাইল ইমপোর্ট করুন</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>আপনার বার্তা লিখুন…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>কীবোর্ড</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>এই ডিভাইসে এই ভাষার কোনো ভয়েস নেই। সিস্টেম সেটিংসে গিয়ে একটি ভয়েস ইনস্টল করতে পারেন।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ভাষা খুঁজুন</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>মেনু ইংরেজিতে দেখায়; কার্ডগুলো অনুবাদ করা আছে।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>নতুন প্রোফাইল</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>বোর্ড এক্সপোর্ট করুন (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>বোর্ড এক্সপোর্ট হয়েছে</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>বোর্ড ইমপোর্ট করুন (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>বোর্ড নতুন প্রোফাইল হিসেবে ইমপোর্ট হয়েছে</translation>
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
        <translation>1. প্রতীকে ট্যাপ করুন – সেগুলো বলা হয় আর উপরে জমা হয়।
2. পুরো বাক্যটি বলাতে বাক্যের বারে ট্যাপ করুন।
3. এডিট মোড (তালার আইকন, পিন 7096): বোতাম বদলান, ছবি যোগ করুন, প্রোফাইল সামলান।
4. সবকিছু ইন্টারনেট ছাড়াই চলে – ক্লাউড সিঙ্ক ঐচ্ছিক।

Kalvo AAC চিরকাল বিনামূল্যে।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>চলো, কথা বলি!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC-এ স্বাগতম</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ফোল্ডার খুলুন</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>পরের পৃষ্ঠা</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>আগের পৃষ্ঠা</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>হিসাবটি করুন: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>বড়দের জন্য</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>এখনও কোনো বাক্য নেই। প্রায়ই বলেন এমন বাক্য যোগ করুন — এক ট্যাপেই সেগুলো বলা হবে।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>আমার বাক্য</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ভুল করে হওয়া পরিবর্তন থেকে এডিট মোডকে রক্ষা করে</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>প্রোফাইলের নাম</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>প্রোফাইল</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>প্রতীক সরান</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>সেভ করুন</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>প্রতীক খুঁজুন</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ছুঁয়ে ধরে রাখার সময়</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>শব্দ সংকেত</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ছদ্মবেশী মোড (আমার শব্দ থেকে শিখবে না)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>পিচ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>স্ক্যানিং-এর গতি</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>সুইচ স্ক্যানিং</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>সারিগুলো একটার পর একটা হাইলাইট হয়। Space = পরেরটি, Enter = বেছে নিন। বাইরের সুইচ এই কী-গুলোর মতোই কাজ করে।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>প্রতীকের নিচে লেবেল দেখান</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>প্রতিটি শব্দ সঙ্গে সঙ্গে বলুন</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>কথার গতি</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ভয়েস</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>শেয়ার কোড</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>আবার দেখান</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>বাক্য বলুন</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>সিঙ্ক সম্পূর্ণ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ইমেল</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>সিঙ্ক হয়নি</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ব্যাকআপ ডাউনলোড করুন</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>এই প্রোফাইল আপলোড করুন</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} হিসেবে সাইন-ইন করা আছে</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>সাইন-ইন করুন</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>সাইন-আউট করুন</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>অ্যাকাউন্ট তৈরি করুন</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ক্লাউড সিঙ্ক (ঐচ্ছিক)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>কী যোগ করতে চান?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ভুল পিন</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>প্রোফাইল মুছুন</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” প্রোফাইলটি এর বোর্ড ও বাক্যসহ মুছবেন? এর একটি ব্যাকআপ রাখা থাকবে।</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>নতুন প্রোফাইল হিসেবে</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ফাইলে “{name}” আছে, যা এখানে আগে থেকেই আছে। এটিকে নতুন প্রোফাইল হিসেবে ইমপোর্ট করবেন, নাকি বর্তমানটির জায়গায় এটি বসাবেন? বর্তমানটির আগে একটি ব্যাকআপ রাখা হবে।</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>এই প্রোফাইলটি এখানে আগে থেকেই আছে</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>প্রতিস্থাপন করুন</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>শেষ প্রোফাইলটি মোছা যায় না।</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>প্রোফাইল মুছে ফেলা হয়েছে</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>প্রোফাইলের নাম বদলান</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ফিরিয়ে আনুন</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}”-কে {time}-এর ব্যাকআপ দিয়ে প্রতিস্থাপন করবেন? বর্তমান অবস্থার আগে একটি ব্যাকআপ রাখা হবে, তাই এটি পরে ফিরিয়ে নেওয়া যাবে।</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ব্যাকআপ ফিরিয়ে আনা হয়েছে</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ফিরিয়ে আনা যায়নি</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>বোতাম: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ব্যাকআপ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>এখনও কোনো ব্যাকআপ নেই। প্রতিটি পরিবর্তনের কিছুক্ষণ পরেই একটি ব্যাকআপ নেওয়া হয়।</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>বোতাম “{name}” মুছবেন? আনডু করলে এটি ফিরে আসবে।</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>পৃষ্ঠা “{name}” এবং তার সবকিছুও মুছুন</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>পরিবর্তনটি সংরক্ষণ করা যায়নি। বোর্ড আগের মতোই আছে।</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>আনডু</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>রিডু</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>এই পৃষ্ঠায় কোনো খালি ঘর নেই। কিছুই পেস্ট করা হয়নি।</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>পৃষ্ঠায় সরান…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>পিন বদলান</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>বর্তমান পিন</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>নতুন পিন</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>নতুন পিন আবার</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>নতুন পিনে ৪ থেকে ৮টি সংখ্যা থাকে।</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>দুটি নতুন পিন মিলছে না।</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>পিন বদলানো হয়েছে।</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>অনেকবার ভুল পিন। {seconds} সেকেন্ড পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>এডিট মোড {seconds} সেকেন্ডে শেষ হবে</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>এডিট মোডে থাকুন</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>গ্রিডের আকার</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>সারি</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>কলাম</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>যে পৃষ্ঠা খোলে</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>নতুন পৃষ্ঠা</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>পৃষ্ঠার নাম</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>শুনুন</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ফোল্ডার নিজের পৃষ্ঠাটি খুলতে পারে না।</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>সেই পৃষ্ঠাটি আর নেই।</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>এই বোতাম পৃষ্ঠা “{name}” না খুললে সেখানে আর কিছুই নিয়ে যাবে না।</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>বক্তার লিঙ্গ</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>নির্ধারিত নয়</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>স্ত্রীলিঙ্গ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>পুংলিঙ্গ</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” নতুন প্রোফাইল হিসেবে ইমপোর্ট করবেন?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>বোর্ড প্রিন্ট করুন</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>সব পৃষ্ঠা</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>দেখানো পৃষ্ঠা</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>কাগজ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>ঘর পর্দার মতো</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>প্রতিটি পৃষ্ঠা এক শিটে</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, শিট {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>বোর্ড PDF হিসেবে সংরক্ষিত হয়েছে</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>বোর্ড প্রিন্ট করা যায়নি</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>ব্যবহারের প্রতিবেদন</translation>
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
        <translation>সব</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>সবচেয়ে বেশি ব্যবহৃত শব্দ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>প্রতিদিনের শব্দ</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>হোম পৃষ্ঠা থেকে: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>বোর্ডের যে শব্দ কখনো ব্যবহার হয়নি</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV রপ্তানি করুন</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>লগ মুছুন</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>এই প্রোফাইলের ব্যবহারের লগ মুছবেন? এটি ফেরানো যাবে না।</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>ব্যবহারের লগ মুছে ফেলা হয়েছে</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ছদ্মবেশী মোড চালু: শব্দ সংরক্ষণ করা হয় না।</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>এই সময়ে কোনো শব্দ নেই।</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>সাম্প্রতিক বার্তা</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>বাক্য হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>আপনার বাক্যে সংরক্ষিত হয়েছে</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>বাক্য সম্পাদনা করুন</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>উপরে সরান</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>নিচে সরান</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>স্ক্যানের ক্রম</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>প্রথমে সারি, তারপর আইটেম</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>একবারে একটি আইটেম</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>নির্বাচনের পরে বিরতি</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>সুইচের প্রথম চাপে স্ক্যানিং শুরু করুন</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>পয়েন্টার থামিয়ে নির্বাচন</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>স্পষ্ট দৃশ্যমান হাইলাইট</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>এই ভাষা কম্পিউটারের কীবোর্ড ও তার ইনপুট পদ্ধতি দিয়ে লেখা হয়।</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>স্পেস</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ব্যাকস্পেস</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>শিফট</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ক্লাউড সার্ভার…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>প্রজেক্টের ঠিকানা</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>পাবলিক কী</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>কোনো ক্লাউড সার্ভার সেট করা নেই।</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ঠিকানা অবশ্যই https:// দিয়ে শুরু হবে (http:// শুধু এই কম্পিউটারের জন্য)।</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>সার্ভার সাড়া দিচ্ছে না।</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>এটি Kalvo-র ক্লাউড সার্ভার নয়, অথবা কী ভুল।</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>কোড দিয়ে খুলুন…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>শেয়ার কোডে ৮টি অক্ষর ও সংখ্যা থাকে।</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>কোনো ব্যাকআপে এই কোড নেই।</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>নতুন শেয়ার কোড</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>ব্যাকআপ “{name}” ক্লাউড থেকে মুছবেন? এর শেয়ার কোড আর কাজ করবে না।</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>বিভাগ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>অক্ষর কীগুলোর ক্রম</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>বর্ণানুক্রমিক</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>সবচেয়ে বেশি ব্যবহৃতগুলো আগে</translation>
    </message>
</context>
</TS>
