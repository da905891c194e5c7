<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>נגישות</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>הוספת ביטוי</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>כרטיס</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>משיכת תשומת לב</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>סליחה!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ייבוא וייצוא לוחות (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>טקסט להקראה</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>בחירת סמל</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ניקוי המשפט</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>חשוב</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>דבר</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>אנשים</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>מיקום</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>שאלה</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>חברתי</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>פעולה</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>יצירה</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>מחיקת המילה האחרונה</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>מדריך</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>חינם לתמיד</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>לתמוך עכשיו</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>עריכת כפתור</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>מצב עריכה</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>הזנת PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>יציאה ממצב עריכה</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>הפרופיל יוצא</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ייצוא פרופיל</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>מהגלריה</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>הצגה בגדול</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>דף הבית</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>הסתרת כפתור</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>כפתורים מוסתרים שומרים על מקומם, כך ששום דבר לא זז.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>הפרופיל יובא</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>הייבוא נכשל</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ייבוא פרופיל</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>כאן כותבים הודעה…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>מקלדת</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>אין במכשיר הזה קול לשפה הזאת. אפשר להתקין קול בהגדרות המערכת.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>חיפוש שפה</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>התפריטים מופיעים באנגלית; הכרטיסים מתורגמים.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>פרופיל חדש</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ייצוא לוח (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>הלוח יוצא</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ייבוא לוח (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>הלוח יובא כפרופיל חדש</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. מקישים על סמלים – הם מוקראים ונאספים למעלה.
2. מקישים על שורת המשפט כדי להקריא את כל המשפט.
3. מצב עריכה (אייקון המנעול, PIN 7096): שינוי כפתורים, הוספת תמונות, ניהול פרופילים.
4. הכול עובד גם בלי אינטרנט – הסנכרון לענן הוא רשות.

Kalvo AAC חינמי לתמיד.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>בואו נדבר!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>ברוכים הבאים ל־Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>פתיחת תיקייה</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>העמוד הבא</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>העמוד הקודם</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>נא לפתור: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>למבוגרים</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>עדיין אין ביטויים. כדאי להוסיף משפטים שאומרים לעיתים קרובות – הקשה אחת מקריאה אותם.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>הביטויים שלי</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>מגן על מצב העריכה מפני שינויים בטעות</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>שם הפרופיל</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>פרופילים</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>הסרת סמל</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>חיפוש סמלים</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>משך הלחיצה</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>רמזים קוליים</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>מצב סתר (בלי ללמוד מהמילים שלי)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>גובה הקול</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>מהירות הסריקה</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>סריקה במתגים</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>השורות מודגשות בזו אחר זו. רווח = הבא, Enter = בחירה. מתגים חיצוניים פועלים כמו המקשים האלה.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>הצגת תוויות מתחת לסמלים</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>הקראת כל מילה מיד</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>קצב הדיבור</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>קול</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>קוד שיתוף</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>הצגה מחדש</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>הקראת המשפט</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>הסנכרון הושלם</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>דוא״ל</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>הסנכרון נכשל</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>הורדת עותקים שמורים</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>העלאת הפרופיל הזה</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>החשבון המחובר: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>התחברות</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>התנתקות</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>יצירת חשבון</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>סנכרון לענן (רשות)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>מה רוצים להוסיף?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN שגוי</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>מחיקת פרופיל</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>למחוק את הפרופיל ”{name}” עם הלוח והביטויים שלו? עותק שמור שלו יישאר.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>כפרופיל חדש</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>הקובץ מכיל את ”{name}”, שכבר נמצא כאן. לייבא אותו כפרופיל חדש, או להחליף בו את הקיים? הקיים נשמר קודם כעותק.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>הפרופיל הזה כבר נמצא כאן</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>אי אפשר למחוק את הפרופיל האחרון.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>הפרופיל נמחק</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>שינוי שם הפרופיל</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>שחזור</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>להחליף את ”{name}” בעותק השמור מ־{time}? המצב הנוכחי נשמר קודם כעותק, כך שאפשר לבטל את הפעולה.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>העותק השמור שוחזר</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>השחזור נכשל</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>כפתורים: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>עותקים שמורים</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>עדיין אין עותקים שמורים. עותק נשמר זמן קצר אחרי כל שינוי.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>למחוק את הכפתור ”{name}”? ביטול הפעולה מחזיר אותו.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>למחוק גם את הדף ”{name}” ואת כל מה שעליו</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>לא ניתן היה לשמור את השינוי. הלוח נשאר כפי שהיה.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>אין בדף הזה תא פנוי. שום דבר לא הודבק.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>העברה לדף…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>שינוי PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN נוכחי</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN חדש</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN חדש שוב</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>ל־PIN החדש יש 4 עד 8 ספרות.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>שני ה־PIN החדשים אינם זהים.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>ה־PIN שונה.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>יותר מדי PIN שגויים. אפשר לנסות שוב בעוד {seconds} שנ׳.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>מצב העריכה מסתיים בעוד {seconds} שנ׳</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>להישאר במצב עריכה</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>גודל הרשת</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>שורות</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>עמודות</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>פותח את הדף</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>דף חדש</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>שם הדף</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>להאזנה</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>תיקייה לא יכולה לפתוח את הדף שהיא נמצאת בו.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>הדף הזה כבר לא קיים.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>כשהכפתור הזה כבר לא יפתח את הדף ”{name}”, שום דבר אחר לא יוביל אליו.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>לשון הדיבור</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>לא נקבע</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>לשון נקבה</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>לשון זכר</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>לייבא את ”{name}” כפרופיל חדש?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>הדפסת הלוח</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>כל הדפים</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>הדף המוצג</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>נייר</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>תאים כמו במסך</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>כל דף בגיליון אחד</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>← {page}, גיליון {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>הלוח נשמר כ-PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>לא ניתן היה להדפיס את הלוח</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>דוח שימוש</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ימים</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ימים</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>המילים הנפוצות ביותר</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>מילים ביום</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>מדף הבית: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>מילים בלוח שלא נעשה בהן שימוש</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>ייצוא CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>ניקוי היומן</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>לנקות את יומן השימוש של פרופיל זה? לא ניתן לבטל פעולה זו.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>יומן השימוש נוקה</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>מצב גלישה בסתר פעיל: המילים אינן נרשמות.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>אין מילים בתקופה זו.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>הודעות אחרונות</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>שמירה כביטוי</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>נשמר בביטויים שלך</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>עריכת הביטוי</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>העברה למעלה</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>העברה למטה</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>סדר הסריקה</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>שורות ואחר כך פריטים</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>פריט אחד בכל פעם</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>השהיה אחרי בחירה</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>התחלת הסריקה בלחיצה הראשונה על המתג</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>בחירה בהשהיית הסמן</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>הדגשה בולטת במיוחד</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>שפה זו מוקלדת במקלדת המחשב ובשיטת הקלט שלה.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>רווח</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>מחיקה לאחור</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>שרת ענן…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>כתובת הפרויקט</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>מפתח ציבורי</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>לא הוגדר שרת ענן.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>הכתובת חייבת להתחיל ב־https://‎ (‏http://‎ רק למחשב הזה).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>השרת לא עונה.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>זה לא שרת ענן של Kalvo, או שהמפתח שגוי.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>פתיחה לפי קוד…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>לקוד שיתוף יש 8 אותיות וספרות.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>אין עותק עם הקוד הזה.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>קוד שיתוף חדש</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>למחוק את העותק „{name}” מהענן? קוד השיתוף שלו יפסיק לעבוד.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>קטגוריה</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>סדר מקשי האותיות</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>לפי סדר האלף־בית</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>הנפוצים ביותר קודם</translation>
    </message>
</context>
</TS>
