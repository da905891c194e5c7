<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mai">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>सुलभता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>जोड़ू</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्य जोड़ू</translation>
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
        <translation>ध्यान खींचू</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>कनी सुनू!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>बोर्ड आयात-निर्यात (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>लेबल</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>बाजल जाएबला टेक्स्ट</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करू</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>प्रतीक चुनू</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य मेटाउ</translation>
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
        <translation>जरूरी</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>वस्तु</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>लोक</translation>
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
        <translation>गपसप</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>काज</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>बनाउ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाउ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>अंतिम शब्द हटाउ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>दस्तावेज</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>सदिखन निःशुल्क</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>एखने सहयोग करू</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटन संपादित करू</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>संपादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन लिखू</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>संपादन मोडसँ बाहर निकलू</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफाइल निर्यात भऽ गेल</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफाइल निर्यात करू</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>गैलरीसँ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>पैघ कऽ देखाउ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटन नुकाउ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>नुकाएल बटन अपन स्थान पर रहैत अछि, तेँ किछु नहि घुसकैत अछि।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफाइल आयात भऽ गेल</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>आयात नहि भऽ सकल</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफाइल आयात करू</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>अपन संदेश लिखू…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>एहि डिवाइसमे एहि भाषाक लेल कोनो आवाज नहि अछि। अहाँ सिस्टम सेटिंगमे जा कऽ एकटा आवाज इंस्टॉल कऽ सकैत छी।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा खोजू</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेनू अंग्रेजीमे देखाइत अछि; कार्डक अनुवाद भेल अछि।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नव प्रोफाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड निर्यात करू (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड निर्यात भऽ गेल</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड आयात करू (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नव प्रोफाइलक रूपमे आयात भऽ गेल</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक अछि</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. प्रतीक पर टैप करू – ओ बाजल जाइत अछि आ ऊपर जमा होइत जाइत अछि।
2. पूरा वाक्य बजएबाक लेल वाक्य पट्टी पर टैप करू।
3. संपादन मोड (तालाक आइकन, पिन 7096): बटन बदलू, फोटो जोड़ू, प्रोफाइल सम्हारू।
4. सभ किछु बिना इंटरनेटक चलैत अछि – क्लाउड सिंक वैकल्पिक अछि।

Kalvo AAC सदिखन निःशुल्क अछि।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>चलू, गप करी!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC मे अहाँक स्वागत अछि</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फोल्डर खोलू</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>अगिला पन्ना</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>पछिला पन्ना</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>कृपया हल करू: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>पैघ लोकक लेल</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>एखन धरि कोनो वाक्य नहि। बेसी बाजल जाएबला वाक्य जोड़ू — एक टैपमे ओ बाजल जाएत।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>हमर वाक्य</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>संपादन मोडकेँ भूलसँ भेल बदलावसँ बचबैत अछि</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफाइलक नाम</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफाइल</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>प्रतीक हटाउ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजू</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>प्रतीक खोजू</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>छूबि कऽ दबौने रखबाक समय</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ध्वनि संकेत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गुप्त मोड (हमर शब्दसँ नहि सिखत)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>पिच</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>स्कैनिंगक गति</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्कैनिंग</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>पाँती एकक बाद एक हाइलाइट होइत अछि। Space = अगिला, Enter = चुनू। बाहरी स्विच एहि कुंजी जकाँ काज करैत अछि।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>प्रतीकक नीचाँ लेबल देखाउ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>सभ शब्द तुरंत बाजू</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बजबाक गति</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>आवाज</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>शेयर कोड</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>फेर देखाउ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बाजू</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूरा भेल</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक नहि भऽ सकल</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>बैकअप डाउनलोड करू</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ई प्रोफाइल अपलोड करू</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} क रूपमे साइन इन अछि</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन करू</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट करू</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाता बनाउ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (वैकल्पिक)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>अहाँ की जोड़ऽ चाहैत छी?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>गलत पिन</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>प्रोफाइल हटाउ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” प्रोफाइलकेँ ओकर बोर्ड आ वाक्य सहित हटाबी? ओकर एकटा बैकअप राखल जाएत।</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>नव प्रोफाइलक रूपमे</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>फाइलमे “{name}” अछि, जे एतय पहिनहि सँ अछि। एकरा नव प्रोफाइलक रूपमे आयात करी, वा वर्तमान प्रोफाइलकेँ एहि सँ बदली? वर्तमान प्रोफाइलक पहिने बैकअप लेल जाएत।</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ई प्रोफाइल एतय पहिनहि सँ अछि</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>बदलू</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>अंतिम प्रोफाइल नहि हटाओल जा सकैत अछि।</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>प्रोफाइल हटा देल गेल</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>प्रोफाइलक नाम बदलू</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>वापस आनू</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” केँ {time} बला बैकअप सँ बदली? वर्तमान स्थितिक पहिने बैकअप लेल जाएत, तेँ एकरा पलटल जा सकैत अछि।</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>बैकअप वापस आनल गेल</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>वापस नहि आनल जा सकल</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>बटन: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>बैकअप</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>एखन धरि कोनो बैकअप नहि। प्रत्येक बदलावक किछु काल बाद एकटा बैकअप लेल जाइत अछि।</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>बटन “{name}” मेटाउ? पूर्ववत कएलासँ ई घुरि आएत।</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>पन्ना “{name}” आ ओहिपर सभ किछु सेहो मेटाउ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>बदलाव सहेजल नहि जा सकल। बोर्ड पहिने जकाँ अछि।</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>पूर्ववत करू</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>फेर करू</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>एहि पन्नापर कोनो खाली खाना नहि अछि। किछु नहि साटल गेल।</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>पन्नापर ल' जाउ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>पिन बदलू</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>एखुनका पिन</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>नव पिन</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>नव पिन फेर सँ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>नव पिनमे 4 सँ 8 अंक होइत अछि।</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>दुनू नव पिन एक रंग नहि अछि।</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>पिन बदलि गेल।</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>बहुत गलत पिन। {seconds} सेकेंडक बाद फेर प्रयास करू।</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>संपादन मोड {seconds} सेकेंडमे समाप्त होएत</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>संपादन मोडमे रहू</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ग्रिडक आकार</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>पंक्ति</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>स्तंभ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>खुजएबला पन्ना</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>नव पन्ना</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>पन्नाक नाम</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>सुनू</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>फोल्डर ओहि पन्नाकेँ नहि खोलि सकैत अछि जाहिपर ओ अछि।</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ओ पन्ना आब नहि अछि।</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>जखन ई बटन पन्ना “{name}” नहि खोलत, तखन ओतय आर किछु नहि ल' जाएत।</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>बजनिहारक लिंग</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>निर्धारित नहि</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>स्त्रीलिंग</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>पुलिंग</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” केँ नव प्रोफाइलक रूपमे आयात करू?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>बोर्ड छापू</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>सभ पन्ना</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>देखाओल गेल पन्ना</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>कागज</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>खाना स्क्रीन जकाँ</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>सभ पन्ना एक-एक शीट पर</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, शीट {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>बोर्ड PDF रूपमे सहेजल गेल</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>बोर्ड नहि छापल जा सकल</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>उपयोग रिपोर्ट</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 दिन</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 दिन</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>सभ</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>सभसँ बेसी प्रयोग भेल शब्द</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>प्रतिदिन शब्द</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>होम पन्नासँ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>बोर्डक कहियो प्रयोग नहि भेल शब्द</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV निर्यात करू</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>लॉग साफ करू</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>एहि प्रोफाइलक उपयोग लॉग साफ करी? ई वापस नहि भ' सकैत अछि।</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>उपयोग लॉग साफ भ' गेल</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>गुप्त मोड चालू अछि: शब्द दर्ज नहि होइत अछि।</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>एहि अवधिमे कोनो शब्द नहि।</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>हालक संदेश</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>वाक्यक रूपमे सहेजू</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>अहाँक वाक्यमे सहेजल गेल</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>वाक्य बदलू</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ऊपर लऽ जाउ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>नीचाँ लऽ जाउ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>पाछाँ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>स्कैनक क्रम</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>पहिने पंक्ति, तखन आइटम</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>एक बेर मे एकटा आइटम</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>चयनक बाद विराम</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>स्विचक पहिल दबाव पर स्कैनिंग शुरू करू</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>पॉइंटर रोकि कऽ चयन</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>स्पष्ट देखाइ दैत हाइलाइट</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ई भाषा कंप्यूटरक कीबोर्ड आ ओकर इनपुट विधि सँ लिखल जाइत अछि।</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>स्पेस</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>बैकस्पेस</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>शिफ्ट</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>क्लाउड सर्वर…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>प्रोजेक्टक पता</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>सार्वजनिक कुंजी</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>कोनो क्लाउड सर्वर सेट नहि अछि।</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>पता https:// सँ शुरू होबाक चाही (http:// मात्र एहि कंप्यूटर लेल)।</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>सर्वर उत्तर नहि दऽ रहल अछि।</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ई Kalvo क क्लाउड सर्वर नहि अछि, वा कुंजी गलत अछि।</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>कोड सँ खोलू…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>शेयर कोडमे 8 अक्षर आ अंक होइत अछि।</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>कोनो बैकअपक ई कोड नहि अछि।</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>नव शेयर कोड</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>बैकअप “{name}” केँ क्लाउड सँ हटाउ? एकर शेयर कोड काज करब बंद कऽ देत।</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>सभ</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>अक्षर कुंजीक क्रम</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>वर्णानुक्रममे</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>सभसँ बेसी प्रयोग होमयवला पहिने</translation>
    </message>
</context>
</TS>
