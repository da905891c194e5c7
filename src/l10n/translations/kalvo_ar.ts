<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>إمكانية الوصول</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>إضافة عبارة</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>بطاقة</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>لفت الانتباه</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>لو سمحت!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>تبادل اللوحات (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>النص المنطوق</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>اختيار رمز</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>مسح الجملة</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>وصف</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>مهم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>شيء</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>أشخاص</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>مكان</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>اجتماعي</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>فعل</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>حذف الكلمة الأخيرة</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>دليل الاستخدام</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>مجاني دائمًا</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ادعمنا الآن</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>تعديل الزر</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>وضع التعديل</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>الخروج من وضع التعديل</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>تم تصدير الملف الشخصي</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>تصدير الملف الشخصي</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>من المعرض</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>عرض بخط كبير</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>إخفاء الزر</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>تبقى الأزرار المخفية في أماكنها، فلا يتحرك شيء.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>تم استيراد الملف الشخصي</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>تعذّر الاستيراد</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>استيراد ملف شخصي</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>اكتب رسالتك…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>لا يوجد على هذا الجهاز صوت لهذه اللغة. يمكنك تثبيت صوت من إعدادات النظام.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>البحث عن لغة</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>تظهر القوائم بالإنجليزية، أما البطاقات فمترجمة.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ملف شخصي جديد</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>تصدير اللوحة (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>تم تصدير اللوحة</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>استيراد لوحة (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>تم استيراد اللوحة كملف شخصي جديد</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. اضغط على الرموز – تُنطق وتُجمع في الأعلى.
2. اضغط على شريط الجملة لنطق الجملة كاملة.
3. وضع التعديل (أيقونة القفل، PIN 7096): غيّر الأزرار وأضف الصور وأدِر الملفات الشخصية.
4. كل شيء يعمل دون إنترنت – المزامنة السحابية اختيارية.

Kalvo AAC مجاني إلى الأبد.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>هيا نتكلم!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>مرحبًا بك في Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>من فضلك احسب: {a} × {b} = ؟</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>للكبار</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>لا توجد عبارات بعد. أضف الجمل التي تستخدمها كثيرًا — تُنطق بضغطة واحدة.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>عباراتي</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>يحمي وضع التعديل من التغييرات غير المقصودة</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>اسم الملف الشخصي</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>الملفات الشخصية</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>إزالة الرمز</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>البحث عن رموز</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>مدة الضغط المطلوبة</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>تنبيهات صوتية</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>وضع التخفي (لا تتعلّم من كلماتي)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>طبقة الصوت</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>سرعة المسح</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>المسح بالمفاتيح</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>تُظلَّل الصفوف واحدًا تلو الآخر. مفتاح المسافة = التالي، Enter = اختيار. تعمل المفاتيح الخارجية مثل هذين المفتاحين.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>إظهار التسميات تحت الرموز</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>نطق كل كلمة فورًا</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>سرعة الكلام</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>رمز المشاركة</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>إظهار مجددًا</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>نطق الجملة</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>اكتملت المزامنة</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>تعذّرت المزامنة</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>تنزيل النسخ المحفوظة</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>رفع هذا الملف الشخصي</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>مسجَّل الدخول باسم {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>المزامنة السحابية (اختيارية)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ماذا تريد أن تضيف؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>رمز PIN غير صحيح</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>حذف الملف الشخصي</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>حذف الملف الشخصي «{name}» مع لوحته وعباراته؟ ستُحفظ نسخة منه.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>كملف شخصي جديد</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>يحتوي الملف على «{name}»، وهو موجود هنا بالفعل. هل تريد استيراده كملف شخصي جديد، أم استبدال الموجود به؟ تُحفظ نسخة من الموجود أولًا.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>هذا الملف الشخصي موجود هنا بالفعل</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>لا يمكن حذف آخر ملف شخصي.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>تم حذف الملف الشخصي</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>إعادة تسمية الملف الشخصي</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>استبدال «{name}» بالنسخة المحفوظة من {time}؟ تُحفظ الحالة الحالية كنسخة أولًا، لذا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>تمت استعادة النسخة المحفوظة</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>تعذّرت الاستعادة</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>الأزرار: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>النسخ المحفوظة</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>لا توجد نسخ محفوظة بعد. تُحفظ نسخة بعد كل تغيير بوقت قصير.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>حذف الزر «{name}»؟ يمكن استعادته بالتراجع.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>احذف أيضًا الصفحة «{name}» وكل ما عليها</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>تعذّر حفظ التغيير. بقيت اللوحة كما كانت.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>لا توجد خانة فارغة في هذه الصفحة. لم يُلصق شيء.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>نقل إلى صفحة…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>تغيير رمز PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>رمز PIN الحالي</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>رمز PIN الجديد</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>رمز PIN الجديد مرة أخرى</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>يتكوّن رمز PIN الجديد من 4 إلى 8 أرقام.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>رمزا PIN الجديدان غير متطابقين.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>تم تغيير رمز PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>محاولات خاطئة كثيرة. حاول مرة أخرى بعد {seconds} ث.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ينتهي وضع التعديل بعد {seconds} ث</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>البقاء في وضع التعديل</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>حجم الشبكة</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>يفتح الصفحة</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>صفحة جديدة</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>اسم الصفحة</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>استمع</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>لا يمكن للمجلد أن يفتح الصفحة الموجود عليها.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>هذه الصفحة لم تعد موجودة.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>لن يؤدي شيء آخر إلى الصفحة «{name}» عندما لا يفتحها هذا الزر.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>جنس المتحدث</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>غير محدد</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>مؤنث</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>مذكر</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>هل تريد استيراد «{name}» كملف شخصي جديد؟</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>طباعة اللوحة</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>كل الصفحات</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>الصفحة المعروضة</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>الورق</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>الخانات كما على الشاشة</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>كل صفحة في ورقة واحدة</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>← {page}، الورقة {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>حُفظت اللوحة بصيغة PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>تعذّرت طباعة اللوحة</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>تقرير الاستخدام</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 أيام</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 يومًا</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>الكلمات الأكثر استخدامًا</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>الكلمات في اليوم</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>من الصفحة الرئيسية: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>كلمات اللوحة التي لم تُستخدم</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>مسح السجل</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>هل تريد مسح سجل الاستخدام لهذا الملف الشخصي؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>تم مسح سجل الاستخدام</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>وضع التصفح المتخفي مفعّل: لا تُسجَّل الكلمات.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>لا توجد كلمات في هذه الفترة.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>الرسائل الأخيرة</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>حفظ كعبارة</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>حُفظت في عباراتك</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>تعديل العبارة</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>نقل إلى الأعلى</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>نقل إلى الأسفل</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ترتيب المسح</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>الصفوف ثم العناصر</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>عنصر واحد في كل مرة</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>توقف مؤقت بعد الاختيار</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>بدء المسح عند أول ضغطة على المفتاح</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>الاختيار بإبقاء المؤشر ثابتًا</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>تمييز واضح جدًا</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>تُكتب هذه اللغة بلوحة مفاتيح الحاسوب وطريقة الإدخال الخاصة بها.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>حذف للخلف</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>خادم السحابة…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>عنوان المشروع</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>المفتاح العام</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>لم يتم إعداد خادم سحابي.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>يجب أن يبدأ العنوان بـ https://‎ (و http://‎ لهذا الحاسوب فقط).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>الخادم لا يستجيب.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>هذا ليس خادمًا سحابيًا لـ Kalvo، أو أن المفتاح خاطئ.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>فتح برمز…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>يتكون رمز المشاركة من 8 أحرف وأرقام.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>لا توجد نسخة بهذا الرمز.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>رمز مشاركة جديد</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>هل تريد حذف النسخة «{name}» من السحابة؟ سيتوقف رمز المشاركة الخاص بها عن العمل.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ترتيب مفاتيح الحروف</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>أبجدي</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>الأكثر استخدامًا أولًا</translation>
    </message>
</context>
</TS>
