<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ne">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>पहुँचयोग्यता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>थप्नुहोस्</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्यांश थप्नुहोस्</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>कार्ड</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>फोल्डर</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ध्यान खिच्नुहोस्</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>सुन्नुहोस् न!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>बोर्ड आदानप्रदान (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>रङ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>लेबल</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>बोलिने पाठ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द गर्नुहोस्</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>चिन्ह छान्नुहोस्</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य खाली गर्नुहोस्</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>वर्णन</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>फोल्डर</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>महत्त्वपूर्ण</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>वस्तु</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>मानिसहरू</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>स्थान</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>प्रश्न</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>सामाजिक</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>काम</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>बनाउनुहोस्</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>मेटाउनुहोस्</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>अन्तिम शब्द मेटाउनुहोस्</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>कागजात</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>सधैँ निःशुल्क</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>अहिले सहयोग गर्नुहोस्</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटन सम्पादन गर्नुहोस्</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>सम्पादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN हाल्नुहोस्</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>सम्पादन मोडबाट बाहिरिनुहोस्</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफाइल निर्यात भयो</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफाइल निर्यात गर्नुहोस्</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ग्यालरीबाट</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ठूलो देखाउनुहोस्</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>गृहपृष्ठ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटन लुकाउनुहोस्</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>लुकाइएका बटनले आफ्नो ठाउँ राख्छन्, त्यसैले केही पनि सर्दैन।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफाइल आयात भयो</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>आयात असफल भयो</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफाइल आयात गर्नुहोस्</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>आफ्नो सन्देश लेख्नुहोस्…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>किबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>यो उपकरणमा यस भाषाका लागि कुनै आवाज छैन। तपाईं प्रणाली सेटिङमा गएर एउटा आवाज इन्स्टल गर्न सक्नुहुन्छ।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा खोज्नुहोस्</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेनुहरू अङ्ग्रेजीमा देखिन्छन्; कार्डहरू अनुवाद गरिएका छन्।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नयाँ प्रोफाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड निर्यात गर्नुहोस् (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड निर्यात भयो</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड आयात गर्नुहोस् (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नयाँ प्रोफाइलका रूपमा आयात भयो</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठिक छ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. चिन्हहरूमा ट्याप गर्नुहोस् – ती बोलिन्छन् र माथि जम्मा हुन्छन्।
2. पूरै वाक्य बोलाउन वाक्य पट्टीमा ट्याप गर्नुहोस्।
3. सम्पादन मोड (तालाको आइकन, PIN 7096): बटन बदल्नुहोस्, फोटो थप्नुहोस्, प्रोफाइलहरू व्यवस्थापन गर्नुहोस्।
4. सबै कुरा इन्टरनेटबिना चल्छ – क्लाउड सिङ्क ऐच्छिक हो।

Kalvo AAC सधैँका लागि निःशुल्क छ।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>लौ, कुरा गरौँ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC मा स्वागत छ</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फोल्डर खोल्नुहोस्</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>अर्को पृष्ठ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>अघिल्लो पृष्ठ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>कृपया हिसाब गर्नुहोस्: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>ठूलाहरूका लागि</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>अहिलेसम्म कुनै वाक्यांश छैन। धेरै प्रयोग हुने वाक्यहरू थप्नुहोस् — एक ट्यापमै बोलिन्छन्।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>मेरा वाक्यांशहरू</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>सम्पादन मोडलाई गल्तीले हुने परिवर्तनबाट जोगाउँछ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफाइलको नाम</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफाइलहरू</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>चिन्ह हटाउनुहोस्</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सेभ गर्नुहोस्</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>चिन्ह खोज्नुहोस्</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिङहरू</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>थिचिराख्नुपर्ने समय</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>श्रव्य सङ्केतहरू</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>इन्कोग्निटो (मेरा शब्दबाट नसिक्ने)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>स्वरको पिच</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>स्क्यानिङ गति</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्क्यानिङ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>पङ्क्तिहरू एकपछि अर्को गर्दै हाइलाइट हुन्छन्। Space = अर्को, Enter = छान्नुहोस्। बाहिरी स्विचहरूले यिनै कुञ्जीजस्तै काम गर्छन्।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>चिन्हमुनि लेबल देखाउने</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>हरेक शब्द तुरुन्तै बोल्ने</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बोल्ने गति</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>आवाज</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>सेयर कोड</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>फेरि देखाउनुहोस्</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बोल्नुहोस्</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिङ्क पूरा भयो</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>इमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिङ्क असफल भयो</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>सुरक्षित प्रतिहरू डाउनलोड गर्नुहोस्</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>यो प्रोफाइल अपलोड गर्नुहोस्</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} का रूपमा साइन इन गरिएको</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन गर्नुहोस्</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट गर्नुहोस्</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाता बनाउनुहोस्</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिङ्क (ऐच्छिक)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>तपाईं के थप्न चाहनुहुन्छ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN गलत छ</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>प्रोफाइल मेटाउनुहोस्</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” प्रोफाइललाई यसको बोर्ड र वाक्यांशहरूसहित मेटाउने हो? यसको एउटा सुरक्षित प्रति राखिन्छ।</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>नयाँ प्रोफाइलका रूपमा</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>फाइलमा “{name}” छ, जुन यहाँ पहिल्यै छ। यसलाई नयाँ प्रोफाइलका रूपमा आयात गर्ने हो, कि हालको प्रोफाइललाई यसैले बदल्ने हो? हालको प्रोफाइलको पहिले सुरक्षित प्रति राखिन्छ।</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>यो प्रोफाइल यहाँ पहिल्यै छ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>बदल्नुहोस्</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>अन्तिम प्रोफाइल मेटाउन सकिँदैन।</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>प्रोफाइल मेटाइयो</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>प्रोफाइलको नाम बदल्नुहोस्</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>पुनर्स्थापना गर्नुहोस्</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” लाई {time} को सुरक्षित प्रतिले बदल्ने हो? हालको अवस्थाको पहिले सुरक्षित प्रति राखिन्छ, त्यसैले यसलाई फेरि पहिलेजस्तै बनाउन सकिन्छ।</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>सुरक्षित प्रति पुनर्स्थापना भयो</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>पुनर्स्थापना असफल भयो</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>बटनहरू: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>सुरक्षित प्रतिहरू</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>अहिलेसम्म कुनै सुरक्षित प्रति छैन। हरेक परिवर्तनको केही बेरपछि एउटा प्रति राखिन्छ।</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>बटन “{name}” मेटाउने? पूर्ववत गर्दा यो फर्किन्छ।</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>पृष्ठ “{name}” र त्यसमा भएका सबै पनि मेटाउनुहोस्</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>परिवर्तन सुरक्षित गर्न सकिएन। बोर्ड पहिलेजस्तै छ।</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>पूर्ववत गर्नुहोस्</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>फेरि गर्नुहोस्</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>यो पृष्ठमा कुनै खाली कोठा छैन। केही टाँसिएन।</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>पृष्ठमा सार्नुहोस्…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN बदल्नुहोस्</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>हालको PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>नयाँ PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>नयाँ PIN फेरि</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>नयाँ PIN मा ४ देखि ८ अङ्क हुन्छन्।</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>दुई नयाँ PIN उस्तै छैनन्।</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN बदलियो।</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>धेरै पटक गलत PIN। {seconds} सेकेन्डपछि फेरि प्रयास गर्नुहोस्।</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>सम्पादन मोड {seconds} सेकेन्डमा सकिन्छ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>सम्पादन मोडमै रहनुहोस्</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ग्रिडको आकार</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>पङ्क्तिहरू</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>स्तम्भहरू</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>खुल्ने पृष्ठ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>नयाँ पृष्ठ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>पृष्ठको नाम</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>सुन्नुहोस्</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>फोल्डरले आफू रहेको पृष्ठ खोल्न सक्दैन।</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>त्यो पृष्ठ अब छैन।</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>यो बटनले पृष्ठ “{name}” नखोलेपछि त्यहाँ अरू केहीले पुर्‍याउँदैन।</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>बोल्नेको लिङ्ग</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>तोकिएको छैन</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>स्त्रीलिङ्ग</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>पुलिङ्ग</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” लाई नयाँ प्रोफाइलका रूपमा आयात गर्ने?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>बोर्ड प्रिन्ट गर्नुहोस्</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>सबै पृष्ठ</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>देखाइएको पृष्ठ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>कागज</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>कोठाहरू स्क्रिनजस्तै</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>हरेक पृष्ठ एउटा पानामा</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, पाना {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>बोर्ड PDF को रूपमा सुरक्षित भयो</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>बोर्ड प्रिन्ट गर्न सकिएन</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>प्रयोग रिपोर्ट</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>७ दिन</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>३० दिन</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>सबै</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>सबैभन्दा बढी प्रयोग भएका शब्द</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>दैनिक शब्द</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>गृह पृष्ठबाट: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>कहिल्यै प्रयोग नभएका बोर्डका शब्द</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV निर्यात गर्नुहोस्</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>लग खाली गर्नुहोस्</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>यो प्रोफाइलको प्रयोग लग खाली गर्ने? यसलाई फिर्ता गर्न सकिँदैन।</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>प्रयोग लग खाली गरियो</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>गोप्य मोड खुला छ: शब्दहरू रेकर्ड हुँदैनन्।</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>यो अवधिमा कुनै शब्द छैन।</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>हालका सन्देशहरू</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>वाक्यांशको रूपमा सुरक्षित गर्नुहोस्</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>तपाईंका वाक्यांशहरूमा सुरक्षित गरियो</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>वाक्यांश सम्पादन गर्नुहोस्</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>माथि सार्नुहोस्</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>तल सार्नुहोस्</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>पछाडि</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>स्क्यानको क्रम</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>पहिले पङ्क्ति, त्यसपछि वस्तु</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>एक पटकमा एउटा वस्तु</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>छनोटपछि विराम</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>स्विचको पहिलो थिचाइमा स्क्यानिङ सुरु गर्नुहोस्</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>पोइन्टर रोकेर छनोट</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>बन्द</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>स्पष्ट देखिने हाइलाइट</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>यो भाषा कम्प्युटरको किबोर्ड र यसको इनपुट विधिले लेखिन्छ।</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>स्पेस</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>ब्याकस्पेस</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>शिफ्ट</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>क्लाउड सर्भर…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>परियोजनाको ठेगाना</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>सार्वजनिक कुञ्जी</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>कुनै क्लाउड सर्भर सेट गरिएको छैन।</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>ठेगाना https:// बाट सुरु हुनुपर्छ (http:// यो कम्प्युटरका लागि मात्र)।</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>सर्भरले जवाफ दिँदैन।</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>यो Kalvo को क्लाउड सर्भर होइन, वा कुञ्जी गलत छ।</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>कोडबाट खोल्नुहोस्…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>सेयर कोडमा ८ अक्षर र अङ्क हुन्छन्।</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>कुनै प्रतिसँग यो कोड छैन।</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>नयाँ सेयर कोड</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>प्रति “{name}” क्लाउडबाट मेटाउने? यसको सेयर कोडले काम गर्न छोड्नेछ।</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>सबै</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>अक्षर कुञ्जीहरूको क्रम</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>वर्णानुक्रममा</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>सबैभन्दा बढी प्रयोग हुने पहिले</translation>
    </message>
</context>
</TS>
