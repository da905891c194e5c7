<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>მისაწვდომობა</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>დამატება</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ფრაზის დამატება</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ბარათი</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>საქაღალდე</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ყურადღების მიქცევა</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>უკაცრავად!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>დაფების გაცვლა (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ფერი</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>წარწერა</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>სათქმელი ტექსტი</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>სიმბოლოს არჩევა</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>წინადადების გასუფთავება</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>აღწერა</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>საქაღალდე</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>მნიშვნელოვანი</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>საგანი</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ადამიანები</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>მდებარეობა</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>კითხვა</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ურთიერთობა</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>მოქმედება</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>შექმნა</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>წაშლა</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ბოლო სიტყვის წაშლა</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>დოკუმენტაცია</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>სამუდამოდ უფასო</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>მხარი დაგვიჭირეთ</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ღილაკის რედაქტირება</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>რედაქტირების რეჟიმი</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>შეიყვანეთ PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>რედაქტირების რეჟიმიდან გასვლა</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>პროფილი ექსპორტირებულია</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>პროფილის ექსპორტი</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>გალერეიდან</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>დიდად ჩვენება</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>მთავარი</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ღილაკის დამალვა</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>დამალული ღილაკები ადგილზე რჩება, არაფერი ინაცვლებს.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>პროფილი იმპორტირებულია</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>იმპორტი ვერ მოხერხდა</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>პროფილის იმპორტი</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>დაწერეთ შეტყობინება…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>კლავიატურა</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ამ მოწყობილობას ამ ენისთვის ხმა არ აქვს. მისი დაყენება სისტემის პარამეტრებში შეგიძლიათ.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ენის ძიება</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>მენიუები ინგლისურადაა; ბარათები ნათარგმნია.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ახალი პროფილი</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>დაფის ექსპორტი (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>დაფა ექსპორტირებულია</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>დაფის იმპორტი (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>დაფა იმპორტირებულია ახალ პროფილად</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. შეეხეთ სიმბოლოებს – ისინი გახმოვანდება და ზემოთ შეგროვდება.
2. შეეხეთ წინადადების ზოლს, რომ მთელი წინადადება გახმოვანდეს.
3. რედაქტირების რეჟიმი (ბოქლომის ხატულა, PIN 7096): შეცვალეთ ღილაკები, დაამატეთ ფოტოები, მართეთ პროფილები.
4. ყველაფერი ინტერნეტის გარეშე მუშაობს – ღრუბლოვანი სინქრონიზაცია არასავალდებულოა.

Kalvo AAC სამუდამოდ უფასოა.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>დავიწყოთ საუბარი!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>მოგესალმებათ Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>საქაღალდის გახსნა</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>შემდეგი გვერდი</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>წინა გვერდი</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>ამოხსენით: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>უფროსებისთვის</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ფრაზები ჯერ არ არის. დაამატეთ ხშირად გამოყენებული წინადადებები — ერთი შეხებით გახმოვანდება.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ჩემი ფრაზები</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>იცავს რედაქტირების რეჟიმს შემთხვევითი ცვლილებებისგან</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>პროფილის სახელი</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>პროფილები</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>სიმბოლოს მოცილება</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>შენახვა</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>სიმბოლოების ძიება</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>პარამეტრები</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>დაჭერის ხანგრძლივობა</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ხმოვანი მინიშნებები</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ინკოგნიტო (ჩემი სიტყვებიდან არ ისწავლოს)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ენა</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ხმის ტონი</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>სკანირების სიჩქარე</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>სკანირება გადამრთველით</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>რიგები რიგრიგობით ინიშნება. Space = შემდეგი, Enter = არჩევა. გარე გადამრთველები ამ კლავიშებივით მოქმედებს.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>წარწერების ჩვენება სიმბოლოების ქვეშ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ყოველი სიტყვის მაშინვე გახმოვანება</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>მეტყველების სიჩქარე</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ხმა</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>გაზიარების კოდი</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ხელახლა ჩვენება</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>წინადადების გახმოვანება</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>სინქრონიზაცია დასრულდა</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ელფოსტა</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>სინქრონიზაცია ვერ მოხერხდა</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>პაროლი</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ასლების ჩამოტვირთვა</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ამ პროფილის ატვირთვა</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>შესული ხართ როგორც {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>შესვლა</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>გასვლა</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ანგარიშის შექმნა</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ღრუბლოვანი სინქრონიზაცია (არასავალდებულო)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>რისი დამატება გსურთ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>არასწორი PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>პროფილის წაშლა</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>წაიშალოს პროფილი „{name}“ მისი დაფითა და ფრაზებით? მისი ასლი შენახული დარჩება.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>როგორც ახალი პროფილი</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ფაილში არის „{name}“, რომელიც აქ უკვე არსებობს. გსურთ მისი იმპორტი ახალ პროფილად თუ არსებულის ჩანაცვლება მისით? არსებულის ასლი ჯერ შეინახება.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ეს პროფილი აქ უკვე არსებობს</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>ჩანაცვლება</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>ბოლო პროფილის წაშლა შეუძლებელია.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>პროფილი წაიშალა</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>პროფილის გადარქმევა</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>აღდგენა</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>ჩანაცვლდეს „{name}“ ასლით, რომელიც შეიქმნა {time}? მიმდინარე მდგომარეობა ჯერ ასლად შეინახება, ამიტომ ამის გაუქმება შესაძლებელი იქნება.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>ასლი აღდგენილია</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>აღდგენა ვერ მოხერხდა</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ღილაკები: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>ასლები</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>ასლები ჯერ არ არის. ასლი იქმნება ყოველი ცვლილებიდან მალევე.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>წაიშალოს ღილაკი „{name}“? გაუქმება მას დააბრუნებს.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>წაიშალოს გვერდი „{name}“ და მასზე ყველაფერიც</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ცვლილების შენახვა ვერ მოხერხდა. დაფა ისეთივეა, როგორიც იყო.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>გაუქმება</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>დაბრუნება</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ამ გვერდზე თავისუფალი უჯრა არ არის. არაფერი ჩასმულა.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>გვერდზე გადატანა…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN-ის შეცვლა</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>მიმდინარე PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>ახალი PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>ახალი PIN ხელახლა</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>ახალ PIN-ს აქვს 4-დან 8-მდე ციფრი.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>ორი ახალი PIN ერთნაირი არ არის.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN შეიცვალა.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>ძალიან ბევრი არასწორი PIN. სცადეთ ხელახლა {seconds} წმ-ში.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>რედაქტირების რეჟიმი დასრულდება {seconds} წმ-ში</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>რედაქტირების რეჟიმში დარჩენა</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ბადის ზომა</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>რიგები</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>სვეტები</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ხსნის გვერდს</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>ახალი გვერდი</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>გვერდის სახელი</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>მოსმენა</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>საქაღალდე ვერ გახსნის გვერდს, რომელზეც თავად არის.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ეს გვერდი აღარ არსებობს.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>როცა ეს ღილაკი აღარ გახსნის გვერდს „{name}“, იქ სხვა არაფერი მიგიყვანთ.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>მოსაუბრის სქესი</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>არ არის მითითებული</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>მდედრობითი</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>მამრობითი</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>დაიმპორტდეს „{name}“ როგორც ახალი პროფილი?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>დაფის დაბეჭდვა</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>ყველა გვერდი</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ნაჩვენები გვერდი</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>ქაღალდი</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>უჯრები, როგორც ეკრანზე</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>თითო გვერდი ერთ ფურცელზე</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ფურცელი {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>დაფა შეინახა PDF-ად</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>დაფის დაბეჭდვა ვერ მოხერხდა</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>გამოყენების ანგარიში</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 დღე</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 დღე</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>ყველა</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>ყველაზე ხშირი სიტყვები</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>სიტყვები დღეში</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>მთავარი გვერდიდან: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>დაფის არასოდეს გამოყენებული სიტყვები</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV-ის ექსპორტი</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ჟურნალის გასუფთავება</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>გასუფთავდეს ამ პროფილის გამოყენების ჟურნალი? ამის გაუქმება შეუძლებელია.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>გამოყენების ჟურნალი გასუფთავდა</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>ინკოგნიტო რეჟიმი ჩართულია: სიტყვები არ ინახება.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ამ პერიოდში სიტყვები არ არის.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>ბოლო შეტყობინებები</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>ფრაზად შენახვა</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>შეინახა თქვენს ფრაზებში</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ფრაზის რედაქტირება</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>ზემოთ გადატანა</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>ქვემოთ გადატანა</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>უკან</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>სკანირების თანმიმდევრობა</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>ჯერ რიგები, შემდეგ ელემენტები</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>თითო ელემენტი</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>პაუზა არჩევის შემდეგ</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>სკანირების დაწყება ღილაკის პირველი დაჭერით</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>არჩევა მაჩვენებლის გაჩერებით</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>გამორთული</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>კარგად ხილული მონიშვნა</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ეს ენა იწერება კომპიუტერის კლავიატურით და მისი შეყვანის მეთოდით.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>ჰარი</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>წაშლა</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>ღრუბლოვანი სერვერი…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>პროექტის მისამართი</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>საჯარო გასაღები</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>ღრუბლოვანი სერვერი არ არის დაყენებული.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>მისამართი უნდა იწყებოდეს https://-ით (http:// მხოლოდ ამ კომპიუტერისთვის).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>სერვერი არ პასუხობს.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ეს არ არის Kalvo-ს ღრუბლოვანი სერვერი, ან გასაღები არასწორია.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>კოდით გახსნა…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>გაზიარების კოდი შედგება 8 ასოსა და ციფრისგან.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ამ კოდით ასლი არ არსებობს.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>გაზიარების ახალი კოდი</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>წაიშალოს ასლი „{name}“ ღრუბლიდან? მისი გაზიარების კოდი აღარ იმუშავებს.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>ყველა</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>კატეგორია</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ასოების ღილაკების თანმიმდევრობა</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>ანბანის მიხედვით</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>ყველაზე ხშირი პირველად</translation>
    </message>
</context>
</TS>
