<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bho">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>सुलभता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>जोड़ीं</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्य जोड़ीं</translation>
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
        <translation>धियान खींचीं</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>तनी सुनीं!</translation>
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
        <translation>बोले वाला टेक्स्ट</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करीं</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>प्रतीक चुनीं</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य मेटाईं</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>बरनन</translation>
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
        <translation>चीज</translation>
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
        <translation>बतकही</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>काम</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>बनाईं</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाईं</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>आखिरी शब्द हटाईं</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>दस्तावेज</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>हमेशा मुफत</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>अबहीं सहयोग करीं</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटन संपादित करीं</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>संपादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन डालीं</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>संपादन मोड से बाहर निकलीं</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफाइल निर्यात हो गइल</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफाइल निर्यात करीं</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>गैलरी से</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>बड़ा करके देखाईं</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटन लुकाईं</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>लुकावल बटन अपना जगह पर रहेला, एह से कुछुओ ना खिसके।</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफाइल आयात हो गइल</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>आयात ना हो पावल</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफाइल आयात करीं</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>आपन संदेस लिखीं…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>एह डिवाइस में एह भाषा खातिर कवनो आवाज नइखे। रउआ सिस्टम सेटिंग में जाके एगो आवाज इंस्टॉल कर सकत बानी।</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा खोजीं</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेनू अंग्रेजी में देखाई देला; कार्ड के अनुवाद भइल बा।</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नया प्रोफाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड निर्यात करीं (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड निर्यात हो गइल</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड आयात करीं (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नया प्रोफाइल के रूप में आयात हो गइल</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक बा</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. प्रतीक पर टैप करीं – ऊ बोलल जाला आ ऊपर जुटत जाला।
2. पूरा वाक्य बोलवावे खातिर वाक्य पट्टी पर टैप करीं।
3. संपादन मोड (ताला वाला आइकन, पिन 7096): बटन बदलीं, फोटो जोड़ीं, प्रोफाइल सँभारीं।
4. सब कुछ बिना इंटरनेट के चलेला – क्लाउड सिंक रउआ मरजी पर बा।

Kalvo AAC हमेशा मुफत बा।</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>चलीं, बतियाईं!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC में रउआ के स्वागत बा</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फोल्डर खोलीं</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>अगिला पन्ना</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>पिछला पन्ना</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>तनी हल करीं: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>बड़ लोग खातिर</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>अबहीं कवनो वाक्य नइखे। अक्सर बोले वाला वाक्य जोड़ीं — एक टैप में ऊ बोलल जाई।</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>हमार वाक्य</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>संपादन मोड के गलती से होखे वाला बदलाव से बचावेला</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफाइल के नाम</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफाइल</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>प्रतीक हटाईं</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजीं</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>प्रतीक खोजीं</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>छू के दबवले रहे के समय</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>आवाज वाला संकेत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गुप्त मोड (हमार शब्द से ना सीखी)</translation>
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
        <translation>स्कैनिंग के रफ्तार</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्कैनिंग</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>लाइन एक-एक करके हाइलाइट होखेला। Space = अगिला, Enter = चुनीं। बाहरी स्विच एही कुंजी नियर काम करेला।</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>प्रतीक के नीचे लेबल देखाईं</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>हर शब्द तुरंते बोलीं</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बोले के रफ्तार</translation>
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
        <translation>फेर से देखाईं</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बोलीं</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूरा भइल</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक ना हो पावल</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>बैकअप डाउनलोड करीं</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ई प्रोफाइल अपलोड करीं</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} के रूप में साइन इन बा</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन करीं</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट करीं</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाता बनाईं</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (वैकल्पिक)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>रउआ का जोड़े के चाहत बानी?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>गलत पिन</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>प्रोफाइल हटाईं</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” प्रोफाइल के ओकर बोर्ड आ वाक्य समेत हटावल जाव? एकर एगो बैकअप रखल जाई।</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>नया प्रोफाइल के रूप में</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>फाइल में “{name}” बा, जवन इहाँ पहिले से बा। एकरा के नया प्रोफाइल के रूप में आयात कइल जाव, कि मौजूदा प्रोफाइल के एकरा से बदलल जाव? मौजूदा प्रोफाइल के पहिले बैकअप बना लिहल जाई।</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ई प्रोफाइल इहाँ पहिले से बा</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>बदलीं</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>आखिरी प्रोफाइल हटावल ना जा सकेला।</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>प्रोफाइल हटा दिहल गइल</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>प्रोफाइल के नाम बदलीं</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>वापस लाईं</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” के {time} वाला बैकअप से बदलल जाव? अभी के हालत के पहिले बैकअप बना लिहल जाई, एह से एकरा के फेर से पलटल जा सकेला।</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>बैकअप वापस आ गइल</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>वापस ना ले आवल जा सकल</translation>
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
        <translation>अबहीं कवनो बैकअप नइखे। हर बदलाव के थोड़िके देर बाद एगो बैकअप बन जाला।</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>बटन “{name}” मेटाईं? अनडू से ई वापस आ जाई।</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>पन्ना “{name}” आ ओपर के सब कुछ भी मेटाईं</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>बदलाव सहेजल ना जा सकल। बोर्ड पहिले जइसन बा।</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>अनडू</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>रीडू</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>एह पन्ना पर कवनो खाली खाना नइखे। कुछुओ चिपकावल ना गइल।</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>पन्ना पर ले जाईं…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>पिन बदलीं</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>अबहीं के पिन</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>नया पिन</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>नया पिन फेर से</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>नया पिन में 4 से 8 अंक होला।</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>दूनो नया पिन एक जइसन नइखे।</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>पिन बदल गइल।</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>बहुत गलत पिन। {seconds} सेकंड बाद फेर कोसिस करीं।</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>संपादन मोड {seconds} सेकंड में खतम होई</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>संपादन मोड में रहीं</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ग्रिड के आकार</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>पंक्ति</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>कॉलम</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>खुले वाला पन्ना</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>नया पन्ना</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>पन्ना के नाम</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>सुनीं</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>फोल्डर ओह पन्ना के ना खोल सकेला जवना पर ऊ बा।</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ऊ पन्ना अब नइखे।</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>जब ई बटन पन्ना “{name}” ना खोली, तब उहाँ अउरी कुछ ना ले जाई।</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>बोले वाला के लिंग</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>तय नइखे</translation>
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
        <translation>“{name}” के नया प्रोफाइल के रूप में आयात करीं?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>बोर्ड छापीं</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>सगरी पन्ना</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>देखावल पन्ना</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>कागज</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>खाना स्क्रीन जइसन</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>हर पन्ना एक शीट पर</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, शीट {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>बोर्ड PDF के रूप में सहेजाइल</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>बोर्ड छपा ना पावल</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>इस्तेमाल रिपोर्ट</translation>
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
        <translation>सगरी</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>सबसे जादा इस्तेमाल भइल शब्द</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>रोज के शब्द</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>होम पन्ना से: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>बोर्ड के शब्द जे कबो इस्तेमाल ना भइल</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV निर्यात करीं</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>लॉग साफ करीं</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>एह प्रोफाइल के इस्तेमाल लॉग साफ करीं? ई वापस ना हो सकी।</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>इस्तेमाल लॉग साफ हो गइल</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>गुप्त मोड चालू बा: शब्द दर्ज ना होला।</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>एह समय में कवनो शब्द नइखे।</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>हाल के संदेश</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>वाक्य के रूप में सहेजीं</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>रउआ वाक्य में सहेजा गइल</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>वाक्य बदलीं</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ऊपर ले जाईं</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>नीचे ले जाईं</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>पाछे</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>स्कैन के क्रम</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>पहिले पंक्ति, फेर आइटम</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>एक बेरा में एगो आइटम</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>चुनला के बाद ठहराव</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>स्विच के पहिला दबाव पर स्कैनिंग शुरू करीं</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>पॉइंटर रोक के चुनाव</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>साफ लउके वाला हाइलाइट</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ई भाषा कंप्यूटर के कीबोर्ड आ ओकर इनपुट तरीका से लिखल जाला।</translation>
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
        <translation>प्रोजेक्ट के पता</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>सार्वजनिक कुंजी</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>कवनो क्लाउड सर्वर सेट नइखे।</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>पता https:// से शुरू होखे के चाहीं (http:// खाली एह कंप्यूटर खातिर)।</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>सर्वर जवाब नइखे देत।</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ई Kalvo के क्लाउड सर्वर ना ह, भा कुंजी गलत बा।</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>कोड से खोलीं…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>शेयर कोड में 8 अक्षर आ अंक होला।</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>कवनो बैकअप के ई कोड नइखे।</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>नया शेयर कोड</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>बैकअप “{name}” के क्लाउड से हटाईं? एकर शेयर कोड काम कइल बंद कर दी।</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>सब</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>अक्षर कुंजी के क्रम</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>वर्णमाला के क्रम में</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>सबसे जादा इस्तेमाल वाला पहिले</translation>
    </message>
</context>
</TS>
