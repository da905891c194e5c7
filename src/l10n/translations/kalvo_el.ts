<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Προσβασιμότητα</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Προσθήκη φράσης</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Κάρτα</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Κάλεσμα προσοχής</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Συγγνώμη!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Ανταλλαγή πινάκων (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Κείμενο ομιλίας</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Επιλογή συμβόλου</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Καθαρισμός πρότασης</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Σημαντικό</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Πράγμα</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Άνθρωποι</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Κοινωνικά</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Διαγραφή τελευταίας λέξης</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Τεκμηρίωση</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Δωρεάν για πάντα</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>στήριξέ μας τώρα</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Επεξεργασία κουμπιού</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Λειτουργία επεξεργασίας</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Εισαγωγή PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Τέλος επεξεργασίας</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Το προφίλ εξήχθη</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Εξαγωγή προφίλ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Από τη συλλογή</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Μεγάλη προβολή</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Απόκρυψη κουμπιού</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Τα κρυφά κουμπιά κρατούν τη θέση τους, ώστε να μη μετακινείται τίποτα.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Το προφίλ εισήχθη</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Η εισαγωγή απέτυχε</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Εισαγωγή προφίλ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Γράψε το μήνυμά σου…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Αυτή η συσκευή δεν έχει φωνή για αυτή τη γλώσσα. Μπορείς να εγκαταστήσεις μία φωνή από τις ρυθμίσεις συστήματος.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Αναζήτηση γλώσσας</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Τα μενού εμφανίζονται στα αγγλικά· οι κάρτες είναι μεταφρασμένες.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Νέο προφίλ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Εξαγωγή πίνακα (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ο πίνακας εξήχθη</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Εισαγωγή πίνακα (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ο πίνακας εισήχθη ως νέο προφίλ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Πάτα σύμβολα – ακούγονται και συγκεντρώνονται επάνω.
2. Πάτα τη γραμμή πρότασης για να ακουστεί όλη η πρόταση.
3. Λειτουργία επεξεργασίας (εικονίδιο λουκέτου, PIN 7096): άλλαξε κουμπιά, πρόσθεσε φωτογραφίες, διαχειρίσου προφίλ.
4. Όλα λειτουργούν χωρίς σύνδεση – ο συγχρονισμός στο cloud είναι προαιρετικός.

Το Kalvo AAC είναι δωρεάν για πάντα.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ας μιλήσουμε!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Καλώς ήρθες στο Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Υπολόγισε: {a} × {b} = ;</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Για ενήλικες</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Δεν υπάρχουν ακόμα φράσεις. Πρόσθεσε προτάσεις που λες συχνά — με ένα πάτημα ακούγονται.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Οι φράσεις μου</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Προστατεύει τη λειτουργία επεξεργασίας από τυχαίες αλλαγές</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Όνομα προφίλ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Προφίλ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Αφαίρεση συμβόλου</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Αναζήτηση συμβόλων</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Διάρκεια πατήματος</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ηχητικές ενδείξεις</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ανώνυμη λειτουργία (χωρίς μάθηση από τις λέξεις μου)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Τόνος φωνής</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Ταχύτητα σάρωσης</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Σάρωση με διακόπτες</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Οι γραμμές επισημαίνονται η μία μετά την άλλη. Διάστημα = επόμενο, Enter = επιλογή. Οι εξωτερικοί διακόπτες λειτουργούν σαν αυτά τα πλήκτρα.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ετικέτες κάτω από τα σύμβολα</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Άμεση εκφώνηση κάθε λέξης</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Ταχύτητα ομιλίας</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Φωνή</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Κωδικός κοινοποίησης</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Εμφάνιση ξανά</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Εκφώνηση πρότασης</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ο συγχρονισμός ολοκληρώθηκε</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ο συγχρονισμός απέτυχε</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Λήψη αντιγράφων</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Μεταφόρτωση αυτού του προφίλ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Σύνδεση ως {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Δημιουργία λογαριασμού</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Συγχρονισμός cloud (προαιρετικό)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Τι θέλεις να προσθέσεις;</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Λάθος PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Διαγραφή προφίλ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Διαγραφή του προφίλ «{name}» μαζί με τον πίνακα και τις φράσεις του; Ένα αντίγραφό του διατηρείται.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Ως νέο προφίλ</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Το αρχείο περιέχει το «{name}», που υπάρχει ήδη εδώ. Θέλεις να το εισαγάγεις ως νέο προφίλ ή να αντικαταστήσεις με αυτό το υπάρχον; Το υπάρχον αποθηκεύεται πρώτα ως αντίγραφο.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Αυτό το προφίλ υπάρχει ήδη εδώ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Το τελευταίο προφίλ δεν μπορεί να διαγραφεί.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Το προφίλ διαγράφηκε</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Μετονομασία προφίλ</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Αντικατάσταση του «{name}» με το αντίγραφο από {time}; Η τρέχουσα κατάσταση αποθηκεύεται πρώτα ως αντίγραφο, οπότε αυτό μπορεί να αναιρεθεί.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Το αντίγραφο επαναφέρθηκε</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Η επαναφορά απέτυχε</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Κουμπιά: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Αντίγραφα</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Δεν υπάρχουν ακόμα αντίγραφα. Δημιουργείται ένα λίγο μετά από κάθε αλλαγή.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Διαγραφή του κουμπιού «{name}»; Η αναίρεση το επαναφέρει.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Διαγραφή και της σελίδας «{name}» με ό,τι έχει</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Η αλλαγή δεν αποθηκεύτηκε. Ο πίνακας έμεινε όπως ήταν.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Δεν υπάρχει ελεύθερη θέση σε αυτή τη σελίδα. Δεν επικολλήθηκε τίποτα.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Μετακίνηση σε σελίδα…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Αλλαγή PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Τρέχον PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Νέο PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Νέο PIN ξανά</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Το νέο PIN έχει 4 έως 8 ψηφία.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Τα δύο νέα PIN δεν είναι ίδια.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Το PIN άλλαξε.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Πάρα πολλά λάθος PIN. Δοκιμάστε ξανά σε {seconds} δ.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Η λειτουργία επεξεργασίας λήγει σε {seconds} δ</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Παραμονή στη λειτουργία επεξεργασίας</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Μέγεθος πλέγματος</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Γραμμές</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Στήλες</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ανοίγει τη σελίδα</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Νέα σελίδα</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Όνομα σελίδας</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Άκουσε</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ένας φάκελος δεν μπορεί να ανοίγει τη σελίδα στην οποία βρίσκεται.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Αυτή η σελίδα δεν υπάρχει πια.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Όταν αυτό το κουμπί δεν ανοίγει πια τη σελίδα «{name}», τίποτε άλλο δεν οδηγεί εκεί.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Φύλο ομιλητή</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Δεν έχει οριστεί</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Θηλυκό</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Αρσενικό</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Εισαγωγή του «{name}» ως νέο προφίλ;</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Εκτύπωση πίνακα</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Όλες οι σελίδες</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Σελίδα που εμφανίζεται</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Χαρτί</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Κελιά όπως στην οθόνη</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Κάθε σελίδα σε ένα φύλλο</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, φύλλο {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Ο πίνακας αποθηκεύτηκε ως PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Δεν ήταν δυνατή η εκτύπωση του πίνακα</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Αναφορά χρήσης</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ημέρες</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ημέρες</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Οι πιο συχνές λέξεις</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Λέξεις ανά ημέρα</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Από την αρχική σελίδα: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Λέξεις του πίνακα που δεν χρησιμοποιήθηκαν ποτέ</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Εξαγωγή CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Διαγραφή αρχείου</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Να διαγραφεί το αρχείο χρήσης αυτού του προφίλ; Η ενέργεια δεν αναιρείται.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Το αρχείο χρήσης διαγράφηκε</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Η ανώνυμη λειτουργία είναι ενεργή: οι λέξεις δεν καταγράφονται.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Καμία λέξη σε αυτή την περίοδο.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Πρόσφατα μηνύματα</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Αποθήκευση ως φράση</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Αποθηκεύτηκε στις φράσεις σας</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Επεξεργασία φράσης</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Μετακίνηση πάνω</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Μετακίνηση κάτω</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Σειρά σάρωσης</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Πρώτα γραμμές, μετά στοιχεία</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Ένα στοιχείο τη φορά</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Παύση μετά από επιλογή</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Έναρξη σάρωσης με το πρώτο πάτημα του διακόπτη</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Επιλογή με παραμονή του δείκτη</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Ανενεργή</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Έντονα ορατή επισήμανση</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Αυτή η γλώσσα πληκτρολογείται με το πληκτρολόγιο του υπολογιστή και τη μέθοδο εισαγωγής του.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Διάστημα</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Διακομιστής cloud…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Διεύθυνση έργου</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Δημόσιο κλειδί</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Δεν έχει ρυθμιστεί διακομιστής cloud.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Η διεύθυνση πρέπει να αρχίζει με https:// (http:// μόνο για αυτόν τον υπολογιστή).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Ο διακομιστής δεν απαντά.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Αυτός δεν είναι διακομιστής cloud για το Kalvo ή το κλειδί είναι λάθος.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Άνοιγμα με κωδικό…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Ο κωδικός κοινοποίησης έχει 8 γράμματα και ψηφία.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Κανένα αντίγραφο δεν έχει αυτόν τον κωδικό.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Νέος κωδικός κοινοποίησης</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Διαγραφή του αντιγράφου «{name}» από το cloud; Ο κωδικός κοινοποίησής του θα σταματήσει να λειτουργεί.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Όλες</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Σειρά των πλήκτρων γραμμάτων</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Αλφαβητικά</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Τα πιο συχνά πρώτα</translation>
    </message>
</context>
</TS>
