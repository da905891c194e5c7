<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>सुलभता</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>जोडा</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>वाक्य जोडा</translation>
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
        <translation>लक्ष वेधा</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>जरा ऐका!</translation>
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
        <translation>बोलला जाणारा मजकूर</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>चिन्ह निवडा</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>वाक्य पुसा</translation>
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
        <translation>महत्त्वाचे</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>वस्तू</translation>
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
        <translation>संवाद</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>क्रिया</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>तयार करा</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटवा</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>शेवटचा शब्द हटवा</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>दस्तऐवज</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>कायम मोफत</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>आता पाठिंबा द्या</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>बटण संपादित करा</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>संपादन मोड</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>पिन टाका</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>संपादन मोडमधून बाहेर पडा</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>प्रोफाइल निर्यात झाले</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>प्रोफाइल निर्यात करा</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>गॅलरीमधून</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>मोठे दाखवा</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>बटण लपवा</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>लपवलेली बटणे आपली जागा धरून ठेवतात, त्यामुळे काहीही हलत नाही.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>प्रोफाइल आयात झाले</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>आयात करता आले नाही</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>प्रोफाइल आयात करा</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>तुमचा संदेश लिहा…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>या डिव्हाइसवर या भाषेसाठी आवाज नाही. सिस्टम सेटिंग्जमध्ये तुम्ही तो इंस्टॉल करू शकता.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>भाषा शोधा</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>मेनू इंग्रजीत दिसतात; कार्डांचे भाषांतर झाले आहे.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>नवीन प्रोफाइल</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>बोर्ड निर्यात करा (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>बोर्ड निर्यात झाला</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>बोर्ड आयात करा (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>बोर्ड नवीन प्रोफाइल म्हणून आयात झाला</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. चिन्हांवर टॅप करा – ती बोलली जातात आणि वर जमा होतात.
2. संपूर्ण वाक्य बोलण्यासाठी वाक्य पट्टीवर टॅप करा.
3. संपादन मोड (कुलपाचा आयकॉन, पिन 7096): बटणे बदला, फोटो जोडा, प्रोफाइल सांभाळा.
4. सर्व काही इंटरनेटशिवाय चालते – क्लाउड सिंक ऐच्छिक आहे.

Kalvo AAC कायम मोफत आहे.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>चला, बोलूया!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC मध्ये आपले स्वागत आहे</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>फोल्डर उघडा</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>पुढील पान</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>मागील पान</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>कृपया सोडवा: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>मोठ्यांसाठी</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>अजून एकही वाक्य नाही. नेहमी वापरता ती वाक्ये जोडा — एका टॅपवर ती बोलली जातील.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>माझी वाक्ये</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>संपादन मोडला चुकून होणाऱ्या बदलांपासून वाचवते</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>प्रोफाइलचे नाव</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>प्रोफाइल</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>चिन्ह काढा</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>जतन करा</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>चिन्हे शोधा</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग्ज</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>स्पर्श धरून ठेवण्याची वेळ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ध्वनी संकेत</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>गुप्त मोड (माझ्या शब्दांतून शिकू नका)</translation>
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
        <translation>स्कॅनिंगचा वेग</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>स्विच स्कॅनिंग</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ओळी एकामागून एक हायलाइट होतात. Space = पुढे, Enter = निवडा. बाह्य स्विच याच कीसारखे काम करतात.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>चिन्हांखाली लेबल दाखवा</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>प्रत्येक शब्द लगेच बोला</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>बोलण्याचा वेग</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>आवाज</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>शेअर कोड</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>पुन्हा दाखवा</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>वाक्य बोला</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>सिंक पूर्ण झाले</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>सिंक होऊ शकले नाही</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>बॅकअप डाउनलोड करा</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>हे प्रोफाइल अपलोड करा</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} म्हणून साइन इन केले आहे</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>साइन इन करा</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>साइन आउट करा</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>खाते तयार करा</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>क्लाउड सिंक (ऐच्छिक)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>तुम्हाला काय जोडायचे आहे?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>चुकीचा पिन</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>प्रोफाइल हटवा</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” प्रोफाइल त्याच्या बोर्ड आणि वाक्यांसह हटवायचे? त्याचा एक बॅकअप ठेवला जाईल.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>नवीन प्रोफाइल म्हणून</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>फाइलमध्ये “{name}” आहे, जे इथे आधीपासूनच आहे. ते नवीन प्रोफाइल म्हणून आयात करायचे, की सध्याचे प्रोफाइल त्याने बदलायचे? सध्याच्या प्रोफाइलचा आधी बॅकअप घेतला जाईल.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>हे प्रोफाइल इथे आधीपासूनच आहे</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>बदला</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>शेवटचे प्रोफाइल हटवता येत नाही.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>प्रोफाइल हटवले</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>प्रोफाइलचे नाव बदला</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>पुनर्संचयित करा</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” ला {time} च्या बॅकअपने बदलायचे? सध्याच्या स्थितीचा आधी बॅकअप घेतला जाईल, त्यामुळे हे पूर्ववत करता येईल.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>बॅकअप पुनर्संचयित केला</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>पुनर्संचयित करता आले नाही</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>बटणे: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>बॅकअप</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>अजून एकही बॅकअप नाही. प्रत्येक बदलानंतर थोड्याच वेळात एक बॅकअप घेतला जातो.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>बटण “{name}” हटवायचे? पूर्ववत केल्यास ते परत येते.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>पान “{name}” आणि त्यावरील सर्वकाही देखील हटवा</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>बदल जतन करता आला नाही. बोर्ड पूर्वीसारखाच आहे.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>पूर्ववत करा</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>पुन्हा करा</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>या पानावर रिकामी जागा नाही. काहीही चिकटवले नाही.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>पानावर हलवा…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>पिन बदला</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>सध्याचा पिन</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>नवीन पिन</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>नवीन पिन पुन्हा</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>नवीन पिनमध्ये 4 ते 8 अंक असतात.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>दोन्ही नवीन पिन सारखे नाहीत.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>पिन बदलला आहे.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>खूप चुकीचे पिन. {seconds} सेकंदांनी पुन्हा प्रयत्न करा.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>संपादन मोड {seconds} सेकंदांत संपेल</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>संपादन मोडमध्ये राहा</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ग्रिडचा आकार</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>ओळी</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>स्तंभ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>उघडणारे पान</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>नवीन पान</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>पानाचे नाव</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>ऐका</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>फोल्डर ज्या पानावर आहे ते पान उघडू शकत नाही.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ते पान आता अस्तित्वात नाही.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>हे बटण पान “{name}” उघडणे थांबवल्यावर तिथे दुसरे काहीही नेत नाही.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>बोलणाऱ्याचे लिंग</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>ठरवलेले नाही</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>स्त्रीलिंगी</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>पुल्लिंगी</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” नवीन प्रोफाइल म्हणून आयात करायचे?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>बोर्ड छापा</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>सर्व पाने</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>दाखवलेले पान</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>कागद</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>चौकटी स्क्रीनप्रमाणे</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>प्रत्येक पान एका शीटवर</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, शीट {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>बोर्ड PDF म्हणून जतन केला</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>बोर्ड छापता आला नाही</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>वापर अहवाल</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 दिवस</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 दिवस</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>सर्व</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>सर्वाधिक वापरलेले शब्द</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>दररोजचे शब्द</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>मुख्य पानावरून: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>बोर्डवरील कधीही न वापरलेले शब्द</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV निर्यात करा</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>लॉग साफ करा</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>या प्रोफाइलचा वापर लॉग साफ करायचा? हे पूर्ववत करता येणार नाही.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>वापर लॉग साफ केला</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>गुप्त मोड चालू आहे: शब्द नोंदवले जात नाहीत.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>या कालावधीत एकही शब्द नाही.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>अलीकडील संदेश</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>वाक्य म्हणून जतन करा</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>तुमच्या वाक्यांमध्ये जतन केले</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>वाक्य संपादित करा</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>वर हलवा</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>खाली हलवा</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>स्कॅनचा क्रम</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>आधी ओळी, मग घटक</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>एका वेळी एक घटक</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>निवडीनंतर विराम</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>स्विचच्या पहिल्या दाबावर स्कॅनिंग सुरू करा</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>पॉइंटर थांबवून निवड</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>स्पष्ट दिसणारे हायलाइट</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ही भाषा संगणकाच्या कीबोर्डने आणि त्याच्या इनपुट पद्धतीने लिहिली जाते.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>स्पेस</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>बॅकस्पेस</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>शिफ्ट</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>क्लाउड सर्व्हर…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>प्रोजेक्टचा पत्ता</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>सार्वजनिक की</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>कोणताही क्लाउड सर्व्हर सेट केलेला नाही.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>पत्ता https:// ने सुरू व्हायला हवा (http:// फक्त या संगणकासाठी).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>सर्व्हर उत्तर देत नाही.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>हा Kalvo साठी क्लाउड सर्व्हर नाही, किंवा की चुकीची आहे.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>कोडने उघडा…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>शेअर कोडमध्ये 8 अक्षरे आणि अंक असतात.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>कोणत्याही बॅकअपचा हा कोड नाही.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>नवीन शेअर कोड</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>बॅकअप “{name}” क्लाउडमधून हटवायचा? त्याचा शेअर कोड काम करणे थांबवेल.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>सर्व</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>अक्षर कळांचा क्रम</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>वर्णक्रमानुसार</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>सर्वाधिक वापरलेली आधी</translation>
    </message>
</context>
</TS>
