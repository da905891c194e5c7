<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>सुलभता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्य जोड़ें</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>कार्ड</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ध्यान दिलाएँ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ज़रा सुनिए!</translation>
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
        <translation>बोला जाने वाला टेक्स्ट</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>प्रतीक चुनें</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य मिटाएँ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ज़रूरी</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>चीज़</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>लोग</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>जगह</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>सवाल</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>बातचीत</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>क्रिया</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>आख़िरी शब्द हटाएँ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>हमेशा मुफ़्त</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>अभी सहयोग करें</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटन संपादित करें</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>संपादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन डालें</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>संपादन मोड से बाहर निकलें</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफ़ाइल निर्यात हो गई</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफ़ाइल निर्यात करें</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>गैलरी से</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>बड़ा दिखाएँ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटन छिपाएँ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>छिपे बटन अपनी जगह पर रहते हैं, इसलिए कुछ नहीं खिसकता।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफ़ाइल आयात हो गई</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>आयात नहीं हो सका</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफ़ाइल आयात करें</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>अपना संदेश लिखें…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>इस डिवाइस में इस भाषा के लिए कोई आवाज़ नहीं है। आप सिस्टम सेटिंग में जाकर एक आवाज़ इंस्टॉल कर सकते हैं।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा खोजें</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेन्यू अंग्रेज़ी में दिखते हैं; कार्ड अनुवादित हैं।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नई प्रोफ़ाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड निर्यात करें (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड निर्यात हो गया</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड आयात करें (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नई प्रोफ़ाइल के रूप में आयात हो गया</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. प्रतीकों पर टैप करें – वे बोले जाते हैं और ऊपर जुड़ते जाते हैं।
2. पूरा वाक्य बोलने के लिए वाक्य पट्टी पर टैप करें।
3. संपादन मोड (ताले का आइकन, पिन 7096): बटन बदलें, फ़ोटो जोड़ें, प्रोफ़ाइल संभालें।
4. सब कुछ बिना इंटरनेट के चलता है – क्लाउड सिंक वैकल्पिक है।

Kalvo AAC हमेशा मुफ़्त है।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>चलो, बात करें!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC में आपका स्वागत है</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>अगला पेज</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>पिछला पेज</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>कृपया हल करें: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>बड़ों के लिए</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>अभी कोई वाक्य नहीं है। अक्सर बोले जाने वाले वाक्य जोड़ें — एक टैप में वे बोल दिए जाएँगे।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>मेरे वाक्य</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>संपादन मोड को ग़लती से होने वाले बदलावों से बचाता है</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफ़ाइल का नाम</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>प्रतीक हटाएँ</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>प्रतीक खोजें</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>छूकर दबाए रखने का समय</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ध्वनि संकेत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गुप्त मोड (मेरे शब्दों से न सीखें)</translation>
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
        <translation>स्कैनिंग की गति</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्कैनिंग</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>पंक्तियाँ एक-एक करके हाइलाइट होती हैं। Space = अगला, Enter = चुनें। बाहरी स्विच इन्हीं कुंजियों की तरह काम करते हैं।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>प्रतीकों के नीचे लेबल दिखाएँ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>हर शब्द तुरंत बोलें</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बोलने की गति</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>आवाज़</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>शेयर कोड</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>फिर से दिखाएँ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बोलें</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूरा हुआ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक नहीं हो सका</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>बैकअप डाउनलोड करें</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>यह प्रोफ़ाइल अपलोड करें</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} के रूप में साइन इन है</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन करें</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट करें</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाता बनाएँ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (वैकल्पिक)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>आप क्या जोड़ना चाहते हैं?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ग़लत पिन</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>प्रोफ़ाइल हटाएँ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” प्रोफ़ाइल को उसके बोर्ड और वाक्यों समेत हटाएँ? उसका एक बैकअप रखा जाएगा।</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>नई प्रोफ़ाइल के रूप में</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>फ़ाइल में “{name}” है, जो यहाँ पहले से मौजूद है। इसे नई प्रोफ़ाइल के रूप में आयात करें, या मौजूदा प्रोफ़ाइल को इससे बदल दें? मौजूदा प्रोफ़ाइल का पहले बैकअप ले लिया जाता है।</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>यह प्रोफ़ाइल यहाँ पहले से मौजूद है</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>आख़िरी प्रोफ़ाइल हटाई नहीं जा सकती।</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>प्रोफ़ाइल हटा दी गई</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>प्रोफ़ाइल का नाम बदलें</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” को {time} के बैकअप से बदलें? मौजूदा स्थिति का पहले बैकअप ले लिया जाता है, इसलिए इसे पलटा जा सकता है।</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>बैकअप वापस लाया गया</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>वापस नहीं लाया जा सका</translation>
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
        <translation>अभी कोई बैकअप नहीं है। हर बदलाव के थोड़ी देर बाद एक बैकअप लिया जाता है।</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>बटन “{name}” हटाएँ? पूर्ववत करने से यह वापस आ जाता है।</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>पेज “{name}” और उस पर मौजूद सब कुछ भी हटाएँ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>बदलाव सहेजा नहीं जा सका। बोर्ड पहले जैसा है।</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>इस पेज पर कोई खाली खाना नहीं है। कुछ भी चिपकाया नहीं गया।</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>पेज पर ले जाएँ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>पिन बदलें</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>मौजूदा पिन</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>नया पिन</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>नया पिन दोबारा</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>नए पिन में 4 से 8 अंक होते हैं।</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>दोनों नए पिन एक जैसे नहीं हैं।</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>पिन बदल दिया गया है।</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>बहुत सारे ग़लत पिन। {seconds} सेकंड बाद फिर कोशिश करें।</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>संपादन मोड {seconds} सेकंड में ख़त्म होगा</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>संपादन मोड में रहें</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ग्रिड का आकार</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>पंक्तियाँ</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>कॉलम</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>खुलने वाला पेज</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>नया पेज</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>पेज का नाम</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>सुनें</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>फ़ोल्डर उस पेज को नहीं खोल सकता जिस पर वह है।</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>वह पेज अब मौजूद नहीं है।</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>जब यह बटन पेज “{name}” नहीं खोलेगा, तो वहाँ और कुछ नहीं ले जाएगा।</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>बोलने वाले का लिंग</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>तय नहीं</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>स्त्रीलिंग</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>पुल्लिंग</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” को नई प्रोफ़ाइल के रूप में आयात करें?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>बोर्ड प्रिंट करें</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>सभी पेज</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>दिखाया गया पेज</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>काग़ज़</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>खाने स्क्रीन जैसे</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>हर पेज एक शीट पर</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, शीट {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>बोर्ड PDF के रूप में सहेजा गया</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>बोर्ड प्रिंट नहीं हो सका</translation>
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
        <translation>सभी</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>सबसे ज़्यादा इस्तेमाल हुए शब्द</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>प्रतिदिन शब्द</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>होम पेज से: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>बोर्ड के शब्द जो कभी इस्तेमाल नहीं हुए</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV निर्यात करें</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>लॉग साफ़ करें</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>इस प्रोफ़ाइल का उपयोग लॉग साफ़ करें? इसे वापस नहीं किया जा सकता।</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>उपयोग लॉग साफ़ हो गया</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>गुप्त मोड चालू है: शब्द दर्ज नहीं किए जाते।</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>इस अवधि में कोई शब्द नहीं।</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>हाल के संदेश</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>वाक्य के रूप में सहेजें</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>आपके वाक्यों में सहेजा गया</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>वाक्य संपादित करें</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ऊपर ले जाएँ</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>नीचे ले जाएँ</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>स्कैन का क्रम</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>पहले पंक्तियाँ, फिर आइटम</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>एक बार में एक आइटम</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>चयन के बाद विराम</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>स्विच के पहले दबाव पर स्कैनिंग शुरू करें</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>पॉइंटर रोककर चयन</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>साफ़ दिखने वाली हाइलाइट</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>यह भाषा कंप्यूटर के कीबोर्ड और उसकी इनपुट विधि से लिखी जाती है।</translation>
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
        <translation>शिफ़्ट</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>क्लाउड सर्वर…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>प्रोजेक्ट का पता</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>सार्वजनिक कुंजी</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>कोई क्लाउड सर्वर सेट नहीं है।</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>पता https:// से शुरू होना चाहिए (http:// केवल इस कंप्यूटर के लिए)।</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>सर्वर जवाब नहीं दे रहा है।</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>यह Kalvo का क्लाउड सर्वर नहीं है, या कुंजी गलत है।</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>कोड से खोलें…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>शेयर कोड में 8 अक्षर और अंक होते हैं।</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>किसी बैकअप का यह कोड नहीं है।</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>नया शेयर कोड</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>क्या बैकअप “{name}” को क्लाउड से हटाएँ? इसका शेयर कोड काम करना बंद कर देगा।</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>अक्षर कुंजियों का क्रम</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>वर्णानुक्रम में</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>सबसे ज़्यादा इस्तेमाल होने वाले पहले</translation>
    </message>
</context>
</TS>
